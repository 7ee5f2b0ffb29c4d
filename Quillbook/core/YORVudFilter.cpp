#include "Quillbook/core/YORVudFilter.h"

namespace {

// The runs between the stars, in lower case.
YORListValYORUnicodeString PiecesOf(const YORUnicodeString& pattern) {
  YORListValYORUnicodeString pieces = pattern.ToLower().Split(YORVudFilterDlg::kAnyName);
  pieces.RemoveIf([](const YORUnicodeString& piece) { return piece.IsEmpty(); });
  return pieces;
}

bool HoldsInOrder(const YORUnicodeString& name, const YORListValYORUnicodeString& pieces) {
  int from = 0;
  for (const YORUnicodeString& piece : pieces) {
    const int found = name.Find(piece, from);
    if (found == YORUnicodeString::kNotFound) return false;
    from = found + piece.Length();
  }
  return true;
}

}  // namespace

YORVudFilter::Objects YORVudFilter::FilterByName(const Objects& input, bool resetType) {
  const YORListValYORUnicodeString pieces = PiecesOf(frame_ ? frame_->GetFilterName() : YORUnicodeString());
  Objects output;
  for (const YORBaseUnknown_var& object : input) {
    if (pieces.IsEmpty() || HoldsInOrder(GetNameToFilter(object).ToLower(), pieces)) output.Append(object);
  }
  if (resetType) ResetType();
  return output;
}

YORVudFilter::Objects YORVudFilter::FilterByType(const Objects& input, bool resetName) {
  return frame_ ? FilterBySpecifiedType(frame_->GetFilterType(), input, resetName) : Objects();
}

YORVudFilter::Objects YORVudFilter::FilterBySpecifiedType(const YORUnicodeString&, const Objects&, bool) { return {}; }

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
  if (!types.Contains(currentType_)) currentType_ = types.First();
  ResetName();
  if (!frame_) return;
  frame_->SetTypeList(types);
  frame_->SetFilterType(currentType_);
  frame_->SetFeatureFilter(publisher);
}

void YORVudFilter::ShowAppliedType(const YORUnicodeString& type, const Objects& output, bool resetName) {
  currentType_ = type;
  if (resetName) ResetName();
  if (!frame_) return;
  if (output.IsEmpty()) {
    frame_->AddFilterType(type);
  } else {
    frame_->SetFilterType(type);
  }
}
