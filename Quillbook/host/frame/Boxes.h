// Modal boxes that go once they are answered.
#pragma once

#include "Quillbook/host/toolkit/Windows.h"

// Text comes before title in all of these calls, and both have the same type, so swapping them
// still compiles. Unlike YORShowBox, the five calls with a default name take no parent.
void YORShowInformation(const YORUnicodeString& text, const YORUnicodeString& title,
                        const YORString& name = "Information");
void YORShowWarning(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name = "Warning");
void YORShowError(const YORUnicodeString& text, const YORUnicodeString& title, const YORString& name = "Error");
YORAnswer YORAskQuestion(const YORUnicodeString& text, const YORUnicodeString& title,
                         const YORString& name = "Question");
// Has the same default name as YORAskQuestion, so a caller that tells boxes apart by name must
// pass its own.
YORAnswer YORAskQuestionWithCancel(const YORUnicodeString& text, const YORUnicodeString& title,
                                   const YORString& name = "Question");

// Makes a YORFrmNotify, shows it and asks for its destruction.
YORAnswer YORShowBox(YORDialog* parent, const YORString& name, YORDlgStyle style, const YORUnicodeString& text,
                     const YORUnicodeString& title);
