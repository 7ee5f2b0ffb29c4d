/*
 * Filters parameters by the lines of the type combo, which are fixed lines with catalog texts
 * followed by the type names found among the parameters. InitFilter gathers and offers those
 * lines; PositionsBySpecifiedType turns a chosen text back into its meaning and tests each object,
 * and FilterBySpecifiedType only maps the positions to objects. The editor context supplies the
 * visible parameters and the root that names are relative to.
 */
#include <optional>
#include <unordered_set>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORVudFilter.h"
#include "Quillbook/host/knowledge/Publications.h"

namespace {

using Access = YORIRymParm::UserAccessMode;
using Line = YORVudFilterParm::Line;

constexpr YORMsgCatalog kTexts("YORVudFilterParm");

// In the order of Line.
constexpr const char* kLineKeys[] = {"YORVudFilterParm.Filter1", "YORVudFilterParm.Filter2",
                                     "YORVudFilterParm.Filter3", "YORVudFilterParm.Filter4",
                                     "YORVudFilterParm.Filter5", "YORVudFilterParm.Publication"};

// The combo hands back only a displayed text, so the line is recovered by comparing texts. No
// value means that the text can only be a type name.
std::optional<Line> FixedLineOf(const YORUnicodeString& type) {
  for (const Line line : {Line::All, Line::Renamed, Line::User, Line::Hidden, Line::Visible, Line::Publication}) {
    if (YORVudFilterParm::TextOf(line) == type) return line;
  }
  return std::nullopt;
}

// Hidden parameters are left out of the renamed and user lines: one both renamed and hidden
// appears under Hidden, not under Renamed.
bool IsUnder(Line line, const YORIRymParm_var& parameter) {
  switch (line) {
    case Line::Renamed: return parameter->IsRenamed() && !parameter->IsHidden();
    case Line::Hidden: return parameter->IsHidden();
    case Line::Visible: return !parameter->IsHidden();
    case Line::User: return parameter->GetUserAccessMode() == Access::User && !parameter->IsHidden();
    case Line::Publication: return YORRym_IsTechno(parameter);
    case Line::All: break;
  }
  return true;
}

bool IsUnderTypeName(const YORUnicodeString& type, const YORIRymParm_var& parameter) {
  return !parameter->IsHidden() && parameter->GetUserAccessMode() != Access::NotSeen &&
         YORVudFilterParm::TypeNameFor(parameter) == type;
}

}  // namespace

// The enumerator's value is the index, so a new Line needs its key at the same place in the table.
YORUnicodeString YORVudFilterParm::TextOf(Line line) { return kTexts(kLineKeys[static_cast<int>(line)]); }

void YORVudFilterParm::InitFilter(const YORIParmPublisher_var& publisher, Objects& objects, bool useGiven) {
  if (!publisher) return;
  // The caller's list is replaced when it is empty, even if the given objects were to be used.
  if (!useGiven || objects.IsEmpty()) objects = YOREditorContext::current_.VisibleParameters(publisher);

  // Thousands of parameters fall under a few types.
  YORListValYORUnicodeString types;
  // The set answers quickly whether a type is already there, while the list keeps the order of
  // offering.
  std::unordered_set<YORUnicodeString> listed;
  const auto offer = [&](const YORUnicodeString& type) {
    if (listed.insert(type).second) types.Append(type);
  };
  // These come first, which makes All the first line, to which both OfferTypes and the frame fall
  // back.
  for (const Line line : {Line::All, Line::Renamed, Line::Hidden, Line::Visible, Line::User}) offer(TextOf(line));
  for (const YORUnicodeString& type : YOREditorContext::current_.TypeNamesOf(objects, &TypeNameFor)) offer(type);
  OfferTypes(types, publisher);
}

YORVudFilter::Objects YORVudFilterParm::FilterBySpecifiedType(const YORUnicodeString& type, const Objects& input,
                                                              bool resetName) {
  Objects output;
  for (const int position : PositionsBySpecifiedType(type, input, resetName)) output.Append(input[position]);
  return output;
}

// Under every type but all, each object is asked; under all, none is touched.
std::vector<int> YORVudFilterParm::PositionsBySpecifiedType(const YORUnicodeString& type, const Objects& input,
                                                            bool resetName) {
  if (input.IsEmpty()) return {};
  const std::optional<Line> line = FixedLineOf(type);
  std::vector<int> positions;
  positions.reserve(input.Size());
  for (int position = 1; position <= input.Size(); ++position) {
    const auto isKept = [&] {
      const YORIRymParm_var parameter = input[position];
      // An object that is no parameter is dropped here, though All keeps it. A text can be both a
      // fixed line and a type's name, so a parameter stays if it matches in either sense.
      return parameter && ((line && IsUnder(*line, parameter)) || IsUnderTypeName(type, parameter));
    };
    if (line == Line::All || isKept()) positions.push_back(position);
  }
  ShowAppliedType(type, positions.empty(), resetName);
  return positions;
}

YORUnicodeString YORVudFilterParm::GetNameToFilter(const YORBaseUnknown_var& object) const {
  const YORIRymParm_var parameter = object;
  // What is not a parameter gets an empty name, which no pattern with text in it matches.
  return parameter ? parameter->RelativeName(YOREditorContext::current_.GetRoot()) : YORUnicodeString();
}

// Must be the same root that GetNameToFilter uses: the name memo compares it, and would otherwise
// return names relative to a former root.
YORBaseUnknown_var YORVudFilterParm::NamesRelativeTo() const { return YOREditorContext::current_.GetRoot(); }

YORUnicodeString YORVudFilterParm::TypeNameFor(const YORIRymParm_var& parameter) {
  // Both the listing of types and the test against a chosen type use this name, so a listed type
  // finds the parameters that brought it in, unless they are hidden or not seen.
  return parameter ? parameter->FilterTypeName() : YORUnicodeString();
}
