#pragma once

#include <optional>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/Import.h"
#include "Quillbook/host/toolkit/Windows.h"

// Makes what the user has picked in another document usable in an expression, as their options for links say.
class YORVudExternalImport {
 public:
  struct Pick {
    YORIRymParm_var parameter;
    YORPathElement path;
    YORPathElement contextPath;  // of what is being designed
    YORPuxServices::ContextKind kind;
  };

  // At most one of the three is set.
  struct Result {
    YORIRymParm_var parameter;                  // stands for the pick in the publisher's document
    std::optional<YORUnicodeString> valueText;  // to be written in place of a link
    bool cancelled = false;
  };

  // The dialog is the parent of the questions.
  YORVudExternalImport(YORDialog& dialog, YORIParmPublisher_var publisher, Pick pick);

  Result Run();

  // Imports the parameter with a link, whatever the options say; through its publication if it `triesPaths` and finds
  // one. Null on failure, of which the user is told.
  YORIRymParm_var MakeExternalParameter(bool triesPaths) const;

 private:
  Result ImportFeature();
  Result ImportParameter();
  Result ValueText() const;
  YORAnswer AskWhetherToKeepLink() const;
  void Place(const YORIRymParm_var& imported, bool throughPublication) const;

  YORDialog& dialog_;
  YORIParmPublisher_var publisher_;
  Pick pick_;
  YORIMmiPartInfrastructureSettingAtt_var options_ = YORGetPartInfrastructureSettings();  // all off when null
};
