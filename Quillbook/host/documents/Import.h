// Taking objects of one component into another, and the user's options for that.
#pragma once

#include "Quillbook/host/text/UnicodeString.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORIImportManager);
YOR_HANDLE(YORISpecImportManager);
YOR_HANDLE(YORIVudImportManager);
YOR_HANDLE(YORIMmiPartInfrastructureSettingAtt);

// What both kinds of manager can do. The source is the leaf of its path; the target is the path being designed.
class YORIImportManager : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIImportManager)
  // Whether the source lies in another document than the target, so that using it takes an import.
  virtual bool IsImportable(const YORPathElement& source, const YORPathElement& target) const = 0;

  // A failure says in `message` what speaks against the import.
  virtual HRESULT CheckImport(const YORPathElement& source, const YORPathElement& target,
                              YORUnicodeString& message) const = 0;

  // The path of the feature that stands for the source geometry in the target; empty when there can be none.
  // A linked import is made once, and given again afterwards.
  virtual YORPathElement Import(const YORPathElement& source, const YORPathElement& target, bool keepLink) = 0;
};

// What a part answers.
class YORISpecImportManager : public YORIImportManager {
  YOR_INTERFACE(YORISpecImportManager)
  // The path that an agent is to decode in place of the picked one; empty to refuse the pick.
  virtual YORPathElement GetPathToDecode(const YORPathElement& picked, const YORPathElement& uiActivePath,
                                         const YORPathElement& referencePath) const = 0;
};

// What a product answers.
class YORIVudImportManager : public YORIImportManager {
  YOR_INTERFACE(YORIVudImportManager)
};

class YORIMmiPartInfrastructureSettingAtt : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIMmiPartInfrastructureSettingAtt)
  // Whether what is taken from another component stays linked to it, and whether the user is asked first.
  virtual bool KeepsLinks() const = 0;
  virtual bool ConfirmsLinks() const = 0;

  virtual bool LinksOnlyPublished() const = 0;
};

// A new "YORMmuPartInfrastructureSettingCtrl"; null when that component cannot be made.
YORIMmiPartInfrastructureSettingAtt_var YORGetPartInfrastructureSettings();
