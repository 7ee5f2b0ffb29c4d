/*
 * Answers upgrade, measure and test requests. Upgrades and measure updates are only recorded,
 * while the testers examine the object they get and return a verdict with a text. Passes lets the
 * answers make a test fail or raise by its name, and Report combines that with what the tester
 * found, so a test passes only if both agree.
 */
#include "Quillbook/host/knowledge/Maintenance.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/knowledge/Type.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/documents/Feature.h"
#include "standin/host/Answers.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTexts("Testers");

// There is one knowledge level here, and no geometry to measure: these two only record their calls.
class RelationUpgrade : public YORIUpgrade {
 public:
  void Upgrade() override { RecordCall("Upgrade " + YORQuery<Feature>(this)->DisplayName().Utf8()); }
};

class MeasureSolver : public YORIRymSolve {
 public:
  // Copies the name, so that Solve needs no access to the feature later.
  explicit MeasureSolver(const Feature& root) : rootName_(root.DisplayName().Utf8()) {}
  void Solve() override { RecordCall("UpdateMeasures " + rootName_); }

 private:
  std::string rootName_;
};

// Raising comes first: a test named in both sets throws.
bool Passes(const std::string& test) {
  const Answers::Testers& testers = TheAnswers().testers;
  if (testers.raising.contains(test)) throw YORError("The test \"" + test + "\" raised an error.");
  return !testers.failing.contains(test);
}

YORTestReport Report(const std::string& test, const YORUnicodeString& findings, bool isSound) {
  // Passes is called first, so a test set to raise does so even when the findings are unsound.
  const bool passed = Passes(test) && isSound;
  return {passed, findings + "\n" + kTexts(passed ? "Passed" : "Failed") + "\n"};
}

template <class Items>
YORUnicodeString CountOf(const Items& items) {
  return YORUnicodeString::FromNumber(items.Size());
}

}  // namespace

YOR_REGISTER_CLASS(RelationUpgrade, CodeExtension, YORBaseUnknown, "RelationExp");
YOR_REGISTER_TIE(RelationUpgrade, YORIUpgrade);

}  // namespace standin

using namespace standin;
using YORRymParmServices::GetObjectPathname;

// Null if the root is no feature.
YORIRymSolve_var YORRymGlobalFunctions::CreateMeasureSolver(const YORIParmPublisher_var& root) {
  const Feature* feature = Feature::Of(root);
  return feature ? YORMake<MeasureSolver>(*feature) : nullptr;
}

YORTestReport YORDovPublisherTester::TestPublisher(const YORIParmPublisher_var& publisher) {
  const YORListValYORISpecObject_var children = publisher->DirectChildren<YORISpecObject>();
  // Checks the link from both ends: each direct child must name this publisher as its father.
  // Without children the test holds.
  const auto knowsItsFather = [&](const YORISpecObject_var& child) { return child->GetFather() == publisher; };
  return Report(
      "Publisher",
      kTexts("Publisher", GetObjectPathname(publisher), CountOf(YORParmDictionary::VisibleParms(publisher, true)),
             CountOf(YORParmDictionary::VisibleRelations(publisher, true))),
      std::ranges::all_of(children, knowsItsFather));
}

YORTestReport YORDovPublisherTester::TestInstance(const YORIInstance_var& instance) {
  // An instance without a type fails, and its text shows a question mark instead of the type's
  // name.
  const YORIRymType_var type = instance->GetInstanceType();
  return Report("Instance", kTexts("Instance", GetObjectPathname(instance), type ? type->UserName() : "?"),
                type != nullptr);
}

YORTestReport YORDovPublisherTester::TestUserInfo(const YORIAllowUserInfo_var& object) {
  const YORListVal<YORUserURL> urls = object->GetURLs();
  const YORUnicodeString commentLength = YORUnicodeString::FromNumber(object->GetComment().Length());
  // One URL with an empty address fails the test; having no URLs doesn't.
  return Report("UserInfo", kTexts("UserInfo", GetObjectPathname(object), commentLength, CountOf(urls)),
                std::ranges::none_of(urls, [](const YORUserURL& url) { return url.address.IsEmpty(); }));
}

bool YORVudServices::TestDynamicAccess(const YORIParmPublisher_var& publisher) {
  // Passes runs first here too, so this can throw before the publisher is asked for the interface.
  return Passes("DynamicAccess") && publisher.Answers<YORISpecAttrAccess>();
}
