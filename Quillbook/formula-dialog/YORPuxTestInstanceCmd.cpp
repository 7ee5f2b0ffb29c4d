#include "Quillbook/formula-dialog/YORPuxTestInstanceCmd.h"

#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Maintenance.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxTestInstance");

// `subject` starts the keys of the boxes' texts. False when the tester has raised an error.
bool RunAndReport(const YORString& subject, const std::function<YORTestReport()>& tester) {
  YORTestReport report;
  bool completed = true;
  try {
    report = tester();
  } catch (const YORError&) {
    report = {.passed = false, .text = "===> ****Then  Exception raised \n"};
    completed = false;
  }
  YORShowInformation(report.text, kTexts(subject + ".Result.Title"), "Info");
  if (!report.passed) YORShowError(kTexts(subject + ".Error.Text"), kTexts(subject + ".Error.Title"));
  return completed;
}

YORTestReport TestWithDynamicAccess(const YORIParmPublisher_var& publisher) {
  YORTestReport report = YORDovPublisherTester::TestPublisher(publisher);
  if (report.passed && !YORVudServices::TestDynamicAccess(publisher)) {
    report.passed = false;
    report.text += "Error: we cannot use SetAttributeXX and GetAttributeXX functions\n";
  }
  return report;
}

}  // namespace

void YORPuxTestInstanceCmd::BuildGraph() {
  AwaitSelection<YORIParmPublisher, YORIAllowUserInfo>(kTexts("YORPuxTestInstance.InitialState.Message"),
                                                       Action(&YORPuxTestInstanceCmd::TestPublisher));
}

bool YORPuxTestInstanceCmd::TestPublisher() {
  const YORPathElement path = SelectedPaths().First();
  const bool completed = TestUserInfo(path.Find<YORIAllowUserInfo>());
  const YORIParmPublisher_var publisher = path.Find<YORIParmPublisher>();
  return publisher ? Test(publisher) : completed;
}

bool YORPuxTestInstanceCmd::Test(const YORBaseUnknown_var& object) {
  bool completed = true;
  if (object.Answers<YORIParmPublisher>()) {
    completed &= RunAndReport("Publisher", [&] { return TestWithDynamicAccess(object); });
  }
  if (object.Answers<YORIInstance>()) {
    completed &= RunAndReport("Instance", [&] { return YORDovPublisherTester::TestInstance(object); });
  }
  return completed;
}

bool YORPuxTestInstanceCmd::TestUserInfo(const YORBaseUnknown_var& object) {
  return !object.Answers<YORIAllowUserInfo>() ||
         RunAndReport("UserInfo", [&] { return YORDovPublisherTester::TestUserInfo(object); });
}
