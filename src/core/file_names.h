#pragma once
// File names built from what the user types. A typed text never names a file as it
// stands: a year must be exactly a year, and any other text is made a distinct part of a
// name first, so that no typed text can reach a file outside the folder it is meant for.
#include "core/text.h"

namespace core {

// Exactly four ASCII digits ("2024"); nothing is trimmed, so " 2024" is no year, nor is
// "２０２４" (full-width digits) or "+202".
bool isYearText(TextView text);
// A year as the year boxes show it: four digits, with leading zeros ("0987").
Text yearText(int year);
// What a window says when a typed year is not one (the focus goes back to the year).
inline constexpr TextView kYearWarning = u"Attenzione: indicare l'anno solare utilizzando quattro cifre.";

// `text` made fit to stand inside a file name, other texts around it, so that two
// different texts never give the same name: each character a file name cannot hold
// (\ / : * ? " < > |), each control character and the percent sign itself become "%"
// and two upper-case hex digits, those of its Windows-1252 byte ("AB/12" -> "AB%2F12",
// "AB%12" -> "AB%2512"; a C1 control the code page lacks, those of its own code).
// Everything else is kept exactly ("AB_12", "ZA 987 KK").
Text distinctFileNamePart(TextView text);

}  // namespace core
