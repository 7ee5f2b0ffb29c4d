/*
 * Filters a list of objects by name pattern and by type, working with positions from 1 in the
 * input. The name path cuts the frame's pattern into pieces and searches them in remembered
 * lower-case names; the type path hands the chosen type to virtual methods that subclasses fill
 * in. The frame is held weakly and checked before use: without it, the name filter keeps
 * everything and the type filter nothing.
 */
#include "Quillbook/core/YORVudFilter.h"

#include <algorithm>
#include <numeric>

namespace {

// The runs between the stars, in lower case.
YORListValYORUnicodeString PiecesOf(const YORUnicodeString& pattern) {
  // "*Len*th" becomes "len" and "th", while "*" and an empty pattern leave no pieces, which
  // PositionsByName takes as no restriction.
  YORListValYORUnicodeString pieces = pattern.ToLower().Split(YORVudFilterDlg::kAnyName);
  pieces.RemoveIf([](const YORUnicodeString& piece) { return piece.IsEmpty(); });
  return pieces;
}

// In UTF-8, where a piece found starts and ends on a character as it does among the characters.
bool HoldsInOrder(std::string_view name, const std::vector<std::string>& pieces) {
  // Each search starts behind the previous hit, so pieces cannot overlap: "ab" and "bc" are both
  // found in "abbc", but not in "abc". Taking the earliest hit leaves the most text for the pieces
  // that follow.
  std::size_t from = 0;
  for (const std::string& piece : pieces) {
    const std::size_t found = name.find(piece, from);
    if (found == std::string_view::npos) return false;
    from = found + piece.size();
  }
  return true;
}

// Compares identity and order, not content; order matters because the remembered names are matched
// to objects by place.
bool HoldSameObjects(const YORVudFilter::Objects& a, const YORVudFilter::Objects& b) {
  return std::ranges::equal(a, b, {}, &YORBaseUnknown_var::Object, &YORBaseUnknown_var::Object);
}

}  // namespace

YORVudFilter::Objects YORVudFilter::FilterByName(const Objects& input, bool resetType) {
  Objects output;
  for (const int position : PositionsByName(input)) output.Append(input[position]);
  if (resetType) ResetType();
  return output;
}

std::vector<int> YORVudFilter::PositionsByName(const Objects& input) {
  const YORListValYORUnicodeString pieces = PiecesOf(frame_ ? frame_->GetFilterName() : YORUnicodeString());
  std::vector<int> positions;
  if (pieces.IsEmpty()) {
    positions.resize(input.Size());
    std::iota(positions.begin(), positions.end(), 1);
    return positions;
  }
  std::vector<std::string> lowerPieces;
  for (const YORUnicodeString& piece : pieces) lowerPieces.push_back(piece.Utf8());
  const std::vector<std::string>& names = LowerNamesOf(input);
  for (std::size_t index = 0; index < names.size(); ++index) {
    if (HoldsInOrder(names[index], lowerPieces)) positions.push_back(static_cast<int>(index) + 1);
  }
  return positions;
}

const std::vector<std::string>& YORVudFilter::LowerNamesOf(const Objects& objects) {
  const std::int64_t changes = YORSpecObjServices::ChangeCount();
  YORBaseUnknown_var base = NamesRelativeTo();
  // The names hold only while the change count, the base and the objects are all the same. The
  // returned reference is to the memo itself, which the next call with other input refills.
  if (names_.changes == changes && names_.base == base && HoldSameObjects(names_.objects, objects)) {
    return names_.lowerNames;
  }
  names_.lowerNames.clear();
  names_.lowerNames.reserve(objects.Size());
  for (const YORBaseUnknown_var& object : objects)
    names_.lowerNames.push_back(GetNameToFilter(object).ToLower().Utf8());
  names_.objects = objects;
  names_.base = std::move(base);
  names_.changes = changes;
  return names_.lowerNames;
}

YORVudFilter::Objects YORVudFilter::FilterByType(const Objects& input, bool resetName) {
  return frame_ ? FilterBySpecifiedType(frame_->GetFilterType(), input, resetName) : Objects();
}

// The default keeps nothing. PositionsBySpecifiedType is built on this method, so a subclass that
// builds this one on the positions instead must override both, or the two would call each other
// without end.
YORVudFilter::Objects YORVudFilter::FilterBySpecifiedType(const YORUnicodeString&, const Objects&, bool) { return {}; }

std::vector<int> YORVudFilter::PositionsByType(const Objects& input, bool resetName) {
  return frame_ ? PositionsBySpecifiedType(frame_->GetFilterType(), input, resetName) : std::vector<int>();
}

// The output keeps the order of the input, so one walk beside it finds each kept object's place.
std::vector<int> YORVudFilter::PositionsBySpecifiedType(const YORUnicodeString& type, const Objects& input,
                                                        bool resetName) {
  // For input A, B, C, D and output B, D, the walk stops at 2, resumes at 3 and stops at 4, giving
  // {2, 4}. Stepping past each match gives an object that occurs twice two different places.
  const Objects output = FilterBySpecifiedType(type, input, resetName);
  std::vector<int> positions;
  int position = 1;
  for (const YORBaseUnknown_var& kept : output) {
    while (position <= input.Size() && input[position] != kept) ++position;
    if (position > input.Size()) break;
    positions.push_back(position++);
  }
  return positions;
}

// An empty name contains no piece, so with this default any real pattern keeps nothing.
YORUnicodeString YORVudFilter::GetNameToFilter(const YORBaseUnknown_var&) const { return {}; }

void YORVudFilter::ResetFilter() {
  ResetName();
  ResetType();
}

void YORVudFilter::ResetName() {
  if (frame_) frame_->SetFilterName(YORVudFilterDlg::kAnyName);
}

// In the relation form too, where a text that is not listed selects the first line.
void YORVudFilter::ResetType() {
  currentType_ = YORVudFilterParm::TextOf(YORVudFilterParm::Line::All);
  if (frame_) frame_->SetFilterType(currentType_);
}

void YORVudFilter::OfferTypes(const YORListValYORUnicodeString& types, const YORIParmPublisher_var& publisher) {
  // The list needs at least one type, since its first is the fallback.
  if (!types.Contains(currentType_)) currentType_ = types.First();
  ResetName();
  if (!frame_) return;
  // The lines must be in place before the type is set, because the frame selects its first line
  // for a type it does not list.
  frame_->SetTypeList(types);
  frame_->SetFilterType(currentType_);
  frame_->SetFeatureFilter(publisher);
}

void YORVudFilter::ShowAppliedType(const YORUnicodeString& type, bool keptNone, bool resetName) {
  currentType_ = type;
  if (resetName) ResetName();
  if (!frame_) return;
  // A type that kept nothing may be missing from the combo. AddFilterType then appends and selects
  // it, where SetFilterType would fall back to the first line.
  if (keptNone) {
    frame_->AddFilterType(type);
  } else {
    frame_->SetFilterType(type);
  }
}
