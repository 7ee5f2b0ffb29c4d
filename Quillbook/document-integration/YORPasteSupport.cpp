/*
 * Answers the questions that paste code asks again and again: which stage a paste is in, whether
 * names match apart from a numeric suffix, and where copies belong. Several answers are kept in
 * function-level statics tied to the paste's associations, so that they need not be worked out for
 * each object. The last functions change shared or caller-owned lists instead.
 */
#include "Quillbook/document-integration/YORPasteSupport.h"

#include <string>
#include <string_view>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/PasteServices.h"
#include "Quillbook/host/text/Catalog.h"

namespace YORPasteSupport {
namespace {

constexpr YORMsgCatalog kInspectorTexts("YORParamInspectorFrame");
constexpr YORMsgCatalog kErrorTexts("YORRymErrors");

constexpr std::u32string_view kBlanks = U" \t\r\n";

// The null character outside the text.
char32_t At(std::u32string_view text, std::size_t offset) { return offset < text.size() ? text[offset] : U'\0'; }

// The digits are never converted, so there may be any number of them. Blanks before it are passed over; those after it
// are no digit either.
bool StartsWithNonZeroNumber(std::u32string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Nothing but blanks, or no text at all, is not a number.
  if (first == std::u32string_view::npos) return false;
  const std::u32string_view number = text.substr(first);
  // At gives the null character past the end, so the scan stops there without a length check. For
  // "-007" it skips the sign and both zeros and finds 7; "000" runs to the end and fails.
  std::size_t offset = At(number, 0) == U'+' || At(number, 0) == U'-' ? 1 : 0;
  while (At(number, offset) == U'0') ++offset;
  // Only the first digit after the zeros matters, so "12ab" passes as well.
  return At(number, offset) >= U'1' && At(number, offset) <= U'9';
}

// Read in place: a paste asks it twice for each object.
std::u32string_view WithoutNumericSuffix(std::u32string_view name) {
  // The last underscore decides: "Pad_1_2" becomes "Pad_1", while "Pad_0" and "Pad_x" stay whole.
  // The result is a view into the given text and must not outlive it.
  const std::size_t underscore = name.rfind(U'_');
  if (underscore == std::u32string_view::npos) return name;
  return StartsWithNonZeroNumber(name.substr(underscore + 1)) ? name.substr(0, underscore) : name;
}

YORPasteStage StageBetween(const YORIContainer_var& origin, const YORIContainer_var& destination) {
  // The destination is tested first, so copying from one clipboard to another counts as going into
  // it.
  if (YORSpecIsClipSource(destination)) return YORPasteStage::IntoClipboard;
  // An unknown origin is treated like a clipboard, so a null container gives OutOfClipboard and
  // not Cross.
  return origin && !YORSpecIsClipSource(origin) ? YORPasteStage::Cross : YORPasteStage::OutOfClipboard;
}

}  // namespace

YORPasteStage StageOf(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy) {
  return StageBetween(YORRym_GetFeatContainer(source), YORRym_GetFeatContainer(copy));
}

YORPasteStage StageOf(const YORBaseUnknown_var& source, const YORIContainer_var& destination,
                      const YORBaseUnknown_Associations& associations) {
  // Remembers just the latest pair of containers. Objects pasted in a row mostly share it, and a
  // change of either container works out the stage anew.
  struct Between {
    // The bare pointer does not keep the container alive and must not be followed.
    const void* origin = nullptr;  // compared only, like the destination
    const void* destination = nullptr;
    std::optional<YORPasteStage> stage;
  };
  static YORPerPaste<Between> last;
  Between& known = last.Of(associations, [] { return Between(); });
  // Whatever a clipboard's copies come from, they go into it.
  if (known.stage == YORPasteStage::IntoClipboard && known.destination == destination.Object()) return *known.stage;
  // The origin is looked up only now, so that the clipboard case above is spared the call.
  const YORIContainer_var origin = YORRym_GetFeatContainer(source);
  if (!known.stage || known.origin != origin.Object() || known.destination != destination.Object()) {
    known = {origin.Object(), destination.Object(), StageBetween(origin, destination)};
  }
  return *known.stage;
}

// Setting the variable is what counts: its value is not looked at, so "0" switches the old mode on
// too.
bool IsOldMode() { return YORGetEnv("RYM_OLD_CCP").has_value(); }

bool IsOldMode(const YORBaseUnknown_Associations& associations) {
  // The environment is asked once and the answer kept with the associations, so one paste does not
  // mix both modes.
  static YORPerPaste<bool> isOld;
  return isOld.Of(associations, [] { return IsOldMode(); });
}

YORUnicodeString StripNumericSuffix(const YORUnicodeString& name) {
  const std::u32string_view stripped = WithoutNumericSuffix(name.Characters());
  // Stripping only cuts from the end, so equal sizes mean equal texts and the name can be returned
  // without building a new string.
  return stripped.size() == name.Characters().size() ? name : YORUnicodeString(std::u32string(stripped));
}

// "Pad_1" and "Pad_7" are not apart, "Pad_1" and "Hole_1" are. A null prototype counts as an empty
// name; the feature itself must not be null.
bool IsNamedApartFrom(const YORISpecObject_var& feature, const YORISpecObject_var& prototype) {
  const std::u32string_view prototypeName = prototype ? prototype->ViewName().Characters() : std::u32string_view();
  return WithoutNumericSuffix(feature->ViewName().Characters()) != WithoutNumericSuffix(prototypeName);
}

bool HasChosenAlias(const YORISpecObject_var& feature) {
  const YORISpecAttrAccess_var attributes = feature;
  // The attribute's presence is tested, not its text.
  return attributes && attributes->HasAttribute(YORRYM_SPECATTR_AliasName);
}

YORUnicodeString AliasOr(const YORBaseUnknown_var& object, const YORUnicodeString& otherwise) {
  const YORIAlias_var alias = object;
  return alias ? alias->GetAlias() : otherwise;
}

bool IsFormula(const YORIRymRelation_var& relation) {
  return relation && relation->Type()->IsKindOf(YORRymContext::RelationExpFctType());
}

bool IsFatherPasted(const YORISpecObject_var& copy, const YORBaseUnknown_Associations& associations) {
  const YORISpecObject_var father = copy ? copy->GetFather() : nullptr;
  // The father has to be known to the associations; a copy without a father gives false.
  return father && associations.WasAssociatedTo(father);
}

YORIParmPublisher_var RootOf(const YORILiteralsRoot_var& literalsRoot) {
  return literalsRoot ? literalsRoot->GetRoot() : nullptr;
}

YORIParmPublisher_var RootOfCopies(const YORIContainer_var& container,
                                   const YORBaseUnknown_Associations& associations) {
  // The answer is kept by container as well as by paste, so one paste may go into several
  // containers without mixing their roots.
  static YORPerPaste<YORPerPasteRef<YORIParmPublisher>> root;
  const auto find = [&] { return YORPerPasteRef<YORIParmPublisher>(RootOf(container)); };
  return root.Of(associations, container.Object(), find).Get();
}

bool IsLiteralsRoot(const YORIContainer_var& container, const YORBaseUnknown_Associations& associations) {
  static YORPerPaste<bool> isRoot;
  return isRoot.Of(associations, container.Object(), [&] { return container.Answers<YORILiteralsRoot>(); });
}

bool GoesFromPartToProduct(const YORBaseUnknown_var& feature, const YORFormat* format) {
  if (!YORIsFormat(format, YORFormat::kProduct)) return false;
  // The format describes where the paste goes, the feature's container where it comes from; a
  // feature without a container gives false.
  const YORIContainer_var container = YORRym_GetFeatContainer(feature);
  return container && container->IsA() == YORFormat::kPart;
}

bool InsertBefore(const YORISpecObject_var& sibling, const YORISpecObject_var& feature) {
  const YORIDescendants_var father = sibling ? sibling->GetFather() : nullptr;
  // The feature is given the sibling's own position. Without a sibling or a father nothing is
  // inserted and the result is false.
  return father && father->InsertAt(father->GetPosition(sibling), feature);
}

void ForgetPastedCopies() {
  // A source and its copy share a position, so both lists must be emptied together. PastedCopies
  // notices the empty source list and resets its index.
  YOREditorContext::current_.PasteSources_.RemoveAll();
  YOREditorContext::current_.PastedCopies_.RemoveAll();
}

void RefuseDeletion(YORListValYORBaseUnknown_var& objects, const YORISpecObject_var& feature, std::string_view key,
                    std::string_view summaryKey) {
  // The feature leaves the caller's list even if it has no container; in that case the refusal
  // goes without a message.
  objects.RemoveValue(feature);
  if (const YORIContainer_var container = YORRym_GetFeatContainer(feature)) {
    YORRymValueServices::AddDelayedMessage(container, feature->GetDisplayName(), kInspectorTexts(key),
                                           kErrorTexts(summaryKey), "W");
  }
}

}  // namespace YORPasteSupport
