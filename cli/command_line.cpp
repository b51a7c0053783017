/*
 * Reads the arguments in one pass from left to right. Parser::Run gives long options to Found and
 * then TakeValue, and groups of one-letter options to Letters, which uses the same two. Run and
 * TakeValue share the cursor next_, so an argument taken as a value is not read again as an
 * option. Unknown names are gathered apart from value mistakes, and one message is chosen when the
 * pass is over.
 */
#include "cli/command_line.h"

#include <optional>

namespace kvg::cli {
namespace {

class Parser {
 public:
  Parser(std::span<const std::string> arguments, std::span<const OptionSpec> options)
      : arguments_(arguments), options_(options) {
    // Sized before the pass, so both can be indexed by an option's place in `options` whether it
    // was given or not.
    parsed_.set.resize(options.size());
    parsed_.values.resize(options.size());
  }

  ParsedCommandLine Run() {
    bool onlyPositional = false;
    for (next_ = 0; next_ < arguments_.size(); ++next_) {
      const std::string& argument = arguments_[next_];
      if (onlyPositional) {
        parsed_.positional.push_back(argument);
      } else if (argument.starts_with("--")) {
        // The name ends at "=": "--series=E24" has it at 8, and 8 - 2 = 6 characters give
        // "series". Without one, npos - 2 is still far beyond the argument, so substr takes the
        // rest.
        if (argument.size() == 2) {
          onlyPositional = true;
        } else if (const auto option = Found(std::string_view(argument).substr(2, argument.find('=') - 2))) {
          TakeValue(*option, argument);
        }
      } else if (argument.starts_with('-') && argument.size() > 1) {
        Letters(argument);
      } else {
        parsed_.positional.push_back(argument);
      }
    }
    if (error_.empty() && unknown_.size() == 1) error_ = "Unknown option '" + unknown_.front() + "'.";
    if (error_.empty() && unknown_.size() > 1) {
      error_ = "Unknown options: ";
      for (std::size_t i = 0; i < unknown_.size(); ++i) error_.append(i > 0 ? ", " : "").append(unknown_[i]);
      error_ += ".";
    }
    parsed_.error = error_;
    return parsed_;
  }

 private:
  std::optional<std::size_t> Named(std::string_view name) const {
    for (std::size_t i = 0; i < options_.size(); ++i) {
      for (const std::string_view known : options_[i].names) {
        // Without the empty() test, "--=x", whose name is empty, would match an option that has
        // only one name.
        if (!known.empty() && known == name) return i;
      }
    }
    return std::nullopt;
  }

  // The option of that name, marked as given; an unknown name is noted.
  std::optional<std::size_t> Found(std::string_view name) {
    const auto option = Named(name);
    if (option) {
      parsed_.set[*option] = true;
    } else {
      unknown_.emplace_back(name);
    }
    return option;
  }

  // A value option's value follows "=" or is the next argument; another option takes none.
  void TakeValue(std::size_t option, const std::string& argument) {
    const std::size_t assign = argument.find('=');
    if (!options_[option].takesValue) {
      if (assign != std::string::npos) error_ = "Unexpected value after '" + argument.substr(0, assign) + "'.";
      return;
    }
    if (assign != std::string::npos) {
      parsed_.values[option] = argument.substr(assign + 1);
    } else if (next_ + 1 < arguments_.size()) {
      parsed_.values[option] = arguments_[++next_];
    } else {
      error_ = "Missing value after '" + argument + "'.";
    }
  }

  void Letters(const std::string& argument) {
    std::optional<std::size_t> last;
    for (std::size_t at = 1; at < argument.size(); ++at) {
      last = Found(std::string_view(argument).substr(at, 1));
      if (!last) continue;
      if (options_[*last].takesValue) {
        if (at + 1 == argument.size()) break;  // its value is the next argument
        // In "-s=E24" the value starts at 3, past the "="; in "-sE24" it starts at 2.
        parsed_.values[*last] = argument.substr(argument[at + 1] == '=' ? at + 2 : at + 1);
        return;
      }
      // Stops with `last` on the letter before "=", so TakeValue reports "-h=1" as an unexpected
      // value after '-h'.
      if (at + 1 < argument.size() && argument[at + 1] == '=') break;
    }
    // The last letter read answers for an "=" anywhere in the argument.
    if (last) TakeValue(*last, argument);
  }

  std::span<const std::string> arguments_;
  std::span<const OptionSpec> options_;
  std::size_t next_ = 0;
  ParsedCommandLine parsed_;
  std::vector<std::string> unknown_;
  std::string error_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string> arguments, std::span<const OptionSpec> options) {
  return Parser(arguments, options).Run();
}

}  // namespace kvg::cli
