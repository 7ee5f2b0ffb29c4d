// The names, shown texts and comments of knowledge objects.
#include <algorithm>
#include <limits>
#include <unordered_set>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/features/Instance.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/knowledge/RaiseExc.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/host/system.h"

using YORRymValueServices::SuppressBackQuote;

namespace {

constexpr YORMsgCatalog kFirstPanelTexts("YORQoFirstPanel");

using NameCheck = YORPuxServices::NameCheck;
using NameError = YORPuxServices::NameError;

// Some fonts show the backslash of a path as the yen sign.
constexpr std::u32string_view kForbiddenInNames = U"\\\u00A5";
constexpr int kMaxLoginLength = 100;

// The type is held as a function and asked for during the search, so the table itself can be a
// compile-time constant.
struct CreationKind {
  std::string_view keyword;
  const YORIRymType_var& (*type)();
};

// A relation is of the first kind that fits it.
constexpr CreationKind kCreationKinds[] = {
    {"Formula", YORRymContext::RelationExpFctType},
    {"Program", YORRymContext::RelationExpPgType},
    {"Law", YORRymContext::LawType},
    {"Check", YORRymContext::RelationExpCtrType},
    {"Action", YORRymContext::ActionType},
    {"Macro", YORRymContext::MacroWithArgsType},
    {"Reaction", YORRymContext::ReactionType},
    {"DesignTable", YORRymContext::DesignTableType},
    {"EqDim", YORRymContext::EquivalentDimensionsType},
    {"ConstraintSatisfaction", YORRymContext::ConstraintSatisfactionType},
    {"Equations", YORRymContext::RelationExpEquType},
};

bool HasForbiddenCharacter(const YORUnicodeString& name) {
  return name.Characters().find_first_of(kForbiddenInNames) != std::u32string_view::npos;
}

// Names are compared in this form, relative to one publisher and without back-quotes. Both sides
// of a comparison must use the same publisher.
YORUnicodeString PlainName(const YORIRymParm_var& parameter, const YORIParmPublisher_var& publisher) {
  return SuppressBackQuote(parameter->RelativeName(publisher));
}

YORListValYORBaseUnknown_var OwnParameters(const YORIParmPublisher_var& publisher) {
  YORListValYORBaseUnknown_var parameters;
  // The visitor writes into the list it is given. The visit stays with the direct children, and a
  // null publisher gives an empty list.
  YORStdVisitor visitor(YORIRymParm::Id(), parameters);
  if (publisher) publisher->VisitChildren(visitor, /*recursively=*/false);
  return parameters;
}

// Collects the literals as seen from the publisher by lending it the shared editor context as root
// for the duration of the call.
YORListValYORBaseUnknown_var PresentLiterals(const YORIParmPublisher_var& publisher) {
  YOREditorContext& context = YOREditorContext::current_;
  // The old root is read here, before it is replaced, and put back on every way out, including an
  // exception. The returned list is built before that happens.
  const YORScopeExit restoreRoot([&context, root = context.GetRoot()] { context.SetRoot(root); });
  context.SetRoot(publisher);
  // Makes the context collect afresh rather than hand out literals gathered earlier, perhaps under
  // another root.
  context.ForgetLiterals();
  return context.GetLiterals();
}

// `name` is without back-quotes.
bool IsNameTaken(const YORUnicodeString& name, const YORListValYORBaseUnknown_var& candidates,
                 const YORIParmPublisher_var& publisher, const YORIRymParm_var& ignored) {
  // The parameter being named is passed as the ignored one, otherwise keeping its own name would
  // count as a clash. Null candidates, such as objects that are no parameters, are skipped.
  return std::ranges::any_of(candidates, [&](const YORIRymParm_var& other) {
    return other && other != ignored && PlainName(other, publisher) == name;
  });
}

NameCheck Refusal(NameError error) { return {.accepted = false, .error = error}; }

NameCheck AcceptedUnless(bool taken) { return taken ? Refusal(NameError::Taken) : NameCheck{.accepted = true}; }

// Length.3 gives Length.4. A name without a number that can be counted on gets one: Length2.1.
YORUnicodeString NextOccurrence(const YORUnicodeString& name) {
  // Finds the last character that is not a digit. In Length.3 it is the point; in Length2 it is
  // the h, so the 2 belongs to the name; in a name made of digits alone there is none.
  const std::size_t point = name.Characters().find_last_not_of(U"0123456789");
  if (point == std::u32string_view::npos || name.Characters()[point] != U'.') return name + ".1";

  const int firstDigit = static_cast<int>(point) + 1;
  const std::optional<int> number = name.SubString(firstDigit).ToInteger();
  // A number that cannot be read, or cannot be raised by one without overflow, is left as part of
  // the name, and a new count starts after it.
  if (!number || *number == std::numeric_limits<int>::max()) return name + ".1";
  return name.SubString(0, firstDigit) + YORUnicodeString::FromNumber(*number + 1);
}

void Renumber(const YORIRymParm_var& parameter, const YORUnicodeString& clashingName) {
  // A renamed parameter carries a name of its own, so the clashing name can be counted on
  // directly.
  if (parameter->IsRenamed()) {
    parameter->Rename(NextOccurrence(clashingName));
    return;
  }
  // The clashing name is relative to the root, whereas a local name belongs below the father. So
  // the count goes on from the name as the father sees it, and the clashing name serves only when
  // there is no father.
  const YORIParmPublisher_var father = YORRym_GetFather(parameter);
  parameter->SetLocalName(NextOccurrence(father ? PlainName(parameter, father) : clashingName));
}

// Once the host has renumbered the parameter as NextOccurrence does, the occurrences after its name that are taken
// one after another are struck off at once, and it is given the first free one in a single step. Should the host not
// give it that name, the occurrences are taken again, and the search goes on one step at a time.
void SkipTakenOccurrences(const YORIRymParm_var& parameter, const YORIParmPublisher_var& root,
                          const YORUnicodeString& name, std::unordered_set<YORUnicodeString>& taken) {
  // With Length.4, Length.5 and Length.6 taken, a parameter now named Length.4 strikes off all
  // three and is left with Length.7.
  YORUnicodeString free = name;
  while (taken.contains(free)) {
    taken.erase(free);
    free = NextOccurrence(free);
  }
  // The present name was not taken, so nothing was struck off and the caller's loop ends by
  // itself.
  if (free == name) return;
  parameter->IsRenamed() ? parameter->Rename(free) : parameter->SetLocalName(free);
  // The name is read back relative to the root, the form in which the taken names are kept,
  // because the host may have settled on another one.
  if (PlainName(parameter, root) == free) return;
  // Walks the same sequence again up to the free name, which puts back exactly what the loop above
  // took out.
  for (YORUnicodeString struck = name; struck != free; struck = NextOccurrence(struck)) taken.insert(struck);
}

// The definition of the user-defined feature that the parameter belongs to, or null.
YORISpecObject_var UserFeatureReferenceOf(const YORISpecVisible_var& parameter) {
  const YORIInstance_var owner = parameter ? parameter->GetVisibleOwner() : nullptr;
  return owner ? owner->GetReference() : nullptr;
}

// A given relation is matched by its type and the keyword is then ignored; the keyword counts only
// without a relation. A relation without a type, or an unknown keyword, gives null.
YORIRymType_var CreationTypeOf(const YORIRymRelation_var& relation, std::string_view keyword) {
  const auto fits = [&](const CreationKind& kind) {
    return relation ? relation->Type() && relation->Type()->IsKindOf(kind.type()) : kind.keyword == keyword;
  };
  const auto found = std::ranges::find_if(kCreationKinds, fits);
  return found == std::end(kCreationKinds) ? nullptr : found->type();
}

// A record must give the same text whoever replays it, and whenever.
YORUnicodeString UserAndDate() {
  if (YORVudRecServices::RecordContext()) return "RECORD_USER DD/MM/YYYY";
  return YORGetLoginName().SubString(0, kMaxLoginLength) + " " + YORTime::Now().Format("%x");
}

}  // namespace

// Looks for the name among all the literals seen from the publisher, whereas
// CanIChangeLocalNameOfParm looks only among the parameters directly below the father.
NameCheck YORPuxServices::CanIChangeNameOfParm(const YORUnicodeString& newName, const YORIRymParm_var& parameter,
                                               const YORIParmPublisher_var& publisher) {
  // An empty name is accepted here but refused for a local name, there without an error to show.
  if (newName.IsEmpty()) return {.accepted = true};
  if (HasForbiddenCharacter(newName)) return Refusal(NameError::ForbiddenCharacter);
  // Back-quotes are removed because the names it is compared with have none either.
  return AcceptedUnless(IsNameTaken(SuppressBackQuote(newName), PresentLiterals(publisher), publisher, parameter));
}

NameCheck YORPuxServices::CanIChangeLocalNameOfParm(const YORUnicodeString& newName, const YORIRymParm_var& parameter) {
  // Refused with no error, so a caller must look at the accepted flag and not at the error alone.
  if (newName.IsEmpty()) return Refusal(NameError::None);
  if (HasForbiddenCharacter(newName)) return Refusal(NameError::ForbiddenCharacter);
  return AcceptedUnless(IsThereParmWithGivenName(YORRym_GetFather(parameter), SuppressBackQuote(newName), parameter));
}

// The name must come without back-quotes. Only direct children of the publisher are searched.
bool YORPuxServices::IsThereParmWithGivenName(const YORIParmPublisher_var& publisher, const YORUnicodeString& name,
                                              const YORIRymParm_var& ignored) {
  return IsNameTaken(name, OwnParameters(publisher), publisher, ignored);
}

// Renumbers a pasted parameter until its name is free below the root of the current editor
// context. Objects that are no parameters, and a context without a root, are left alone. Every
// pass leaves at least one taken name fewer, since SkipTakenOccurrences puts back no more than it
// removed, so the search ends.
void YORPuxServices::UpdatePastedObjectNameFromRoot(const YORISpecObject_var& object,
                                                    const YORListValYORBaseUnknown_var* others) {
  const YORIRymParm_var parameter = object;
  const YORIParmPublisher_var root = parameter ? YOREditorContext::current_.GetRoot() : nullptr;
  if (!root) return;

  std::unordered_set<YORUnicodeString> taken;
  // Without a list from the caller, the literals of the current context are the names to avoid.
  for (const auto& other : YOROnly<YORIRymParm>(others ? *others : YOREditorContext::current_.GetLiterals())) {
    // The parameter may be in the list itself and must not clash with its own name.
    if (other != parameter) taken.insert(PlainName(other, root));
  }

  // Each name is struck off as it is tried, so one that the host does not change ends the search.
  for (YORUnicodeString name = PlainName(parameter, root); taken.erase(name); name = PlainName(parameter, root)) {
    Renumber(parameter, name);
    const YORUnicodeString renumbered = PlainName(parameter, root);
    // The shortcut holds only while the host counts as expected. With Length.1 to Length.3 taken,
    // a pasted Length.1 is renumbered to Length.2, the shortcut strikes off 2 and 3 and gives
    // Length.4, and the next test finds that free.
    if (renumbered == NextOccurrence(name)) SkipTakenOccurrences(parameter, root, renumbered, taken);
  }
}

YORUnicodeString YORPuxServices::FilterNameFor(const YORIRymParm_var& parameter, const YORIParmPublisher_var&) {
  return parameter ? parameter->FilterTypeName() : "?";
}

YORUnicodeString YORPuxServices::GetNLSUdfParameterRelativeName(const YORIRymParm_var& parameter,
                                                                const YORUnicodeString& name) {
  const YORUnicodeString plainName = SuppressBackQuote(name);
  // The definition is consulted only when the version switch is on. Without it, or without a
  // description of the attribute, the plain name is returned.
  const YORIAttributesDescription_var reference = YORRymVersion13() ? UserFeatureReferenceOf(parameter) : nullptr;
  const std::optional<YORAttributeInfos> infos = reference ? reference->DescribeAttribute(plainName) : std::nullopt;
  return infos ? infos->NLSName : plainName;
}

YORUnicodeString YORPuxServices::GetNLSUdfParameterValue(const YORIRymParm_var& parameter, int index) {
  const YORValueOptions* options = parameter ? parameter->Options() : nullptr;
  // The index is a position in the authorized texts; one outside them gives an empty text.
  if (!options || !options->AuthorizedTexts().HasPosition(index)) return {};
  const YORUnicodeString& value = options->AuthorizedTexts()[index];

  const YORISpecObject_var reference = UserFeatureReferenceOf(parameter);
  if (!reference) return value;
  const YORString catalog = "YORType" + reference->GetName().Utf8();
  // Each text has its own key: a parameter named Size with index 2 is looked up as Size.Item2, in
  // the catalog named after the definition.
  const YORString key = parameter->Name().Utf8() + ".Item" + std::to_string(index);
  const YORUnicodeString translation = YORMsgCatalog(catalog).Find(key).value_or("");
  // A missing key and an empty translation both fall back to the untranslated value.
  return translation.IsEmpty() ? value : translation;
}

YORUnicodeString YORPuxServices::Show(const YORIRymParm_var& parameter) {
  if (!parameter) return {};
  if (!parameter->Type()->IsKindOf(YORRymContext::EnumType())) return parameter->Show();

  // The type claims to be an enumeration but may not offer that interface; the lines after the
  // raise rely on having it.
  const YORIEnumere_var enumeration = parameter->Type();
  if (!enumeration) YORRymRaiseExc::RaiseInvalidType();
  const int index = parameter->Value().AsInteger();
  // The value of an enumerated parameter is a position among the value names. One that has no name
  // is shown as an empty text.
  return enumeration->ValueNames().HasPosition(index) ? enumeration->ValueNames()[index] : YORUnicodeString();
}

YORPuxServices::CreationComment YORPuxServices::ComputeCreationComment(const YORIRymRelation_var& relation,
                                                                       std::string_view kind) {
  const YORIRymType_var type = CreationTypeOf(relation, kind);
  // When no kind fits, the comment is reduced to user and date, and the returned type is null.
  if (!type) return {UserAndDate(), nullptr};
  return {type->UserName() + kFirstPanelTexts("YORQoFirstPanel.Created") + UserAndDate(), type};
}

void YORPuxServices::CopyUserInfo(const YORIAllowUserInfo_var& source, const YORIAllowUserInfo_var& target) {
  if (!source || !target) return;
  // An empty comment in the source does not wipe out the one in the target.
  if (const YORUnicodeString comment = source->GetComment(); !comment.IsEmpty()) target->SetComment(comment);
  for (const YORUserURL& url : source->GetURLs()) target->SetURL(url);
}

YORUnicodeString YORPuxServices::DisplayNameOf(const YORBaseUnknown_var& object) {
  // The alias wins over the feature name; an object with neither gives an empty text.
  if (const YORIAlias_var alias = object) return alias->GetAlias();
  const YORISpecObject_var feature = object;
  return feature ? feature->GetName() : YORUnicodeString();
}
