// A command's record as the page receives it: one JSON object, which
// web/core.js hands to JSON.parse. The writes are [control name, text]
// pairs, in the window's order; the bar's
// fields and the failure are present but empty when the record has none;
// "hidden" holds the warnings of inputs that are not the numbers they look
// like, and "message" what the message box says (form::MessageOf).
//   RecordJson(IdealCommand("0", "1000", 720, 10680)) is
//   {"stopped":true,"writes":[],"markerSlot":-1,"barReached":false,...}
#pragma once

#include <string>

#include "form/commands.h"
#include "form/parts_table.h"

namespace kvg {

// Written into json, which is cleared first and keeps its room for the next call.
void WriteRecordJson(const form::CommandRecord& record, std::string& json);

// The Parts table: {"sized":true,"idealResistor":"278.53","idealExact":
// "278.53","recommendation":"Buy E24 270 mOhm ...","rows":[{"series":"E24",
// "side":"below","part":"","recommended":true,"fits":"yes","cells":
// [["Resistor","270"],...]},...],"accuracy":[["Drift","0.225"],...],"notes":
// [...],"faults":[["tolerance","A tolerance of ..."]],"failure":"",
// "failureInput":"","tsv":"the table as Copy gives it",
// "hidden":[...]}.
void WritePartsJson(const form::parts::PartsTable& table, std::string& json);
// Its columns, captions, help texts and the inputs beside it (name, key,
// caption, default), for the page to lay out the panel.
std::string PartsLayoutJson();

}  // namespace kvg
