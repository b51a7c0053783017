// The Parts table's sizing, a WebAssembly module of its own that the page
// loads when the panel first opens (web/parts_core.js); the window's
// commands load without it. Texts come in as UTF-8 with their byte length.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "form/hidden_inputs.h"
#include "form/parts_table.h"
#include "web/core/record_json.h"

extern "C" {

// The texts in the order current, capacity, peak, stock, tolerance, TCR,
// lowest and highest temperature, then the series ("" for all four).
EMSCRIPTEN_KEEPALIVE const char* kvg_size_parts(const char* const* texts, const std::size_t* sizes) {
  const auto at = [&](int i) { return std::string_view(texts[i], sizes[i]); };
  kvg::PartsRequest request{.Current = at(0), .Capacity = at(1), .Peak = at(2), .Stock = at(3),
                            .Tolerance = at(4), .Tcr = at(5), .Tmin = at(6), .Tmax = at(7)};
  if (!at(8).empty()) request.OnlySeries = kvg::SeriesNamed(at(8));
  static std::string json;
  kvg::WritePartsJson(kvg::form::TabulateRequest(request), json);
  return json.c_str();
}

}  // extern "C"
