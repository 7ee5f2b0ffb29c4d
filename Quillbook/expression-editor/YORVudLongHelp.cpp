/*
 * Looks up the identifier of a word's help page in its package's message catalog, and hands an
 * identifier to the active command.
 */
#include "Quillbook/expression-editor/YORVudLongHelp.h"

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/commands/ContextualHelp.h"

namespace {

constexpr const char* kCatalogPrefix = "YORPackage";

YORString WithoutBlanks(const YORUnicodeString& name) { return name.ReplacedAll(" ", "_").Utf8(); }

}  // namespace

YORUnicodeString YORFindLongHelpId(const YORUnicodeString& package, const YORUnicodeString& topic) {
  // "Solid Shapes" leads to the catalog "YORPackageSolid_Shapes"; a name that already contains the
  // prefix is not given it twice.
  const YORString catalog = WithoutBlanks(package.Contains(kCatalogPrefix) ? package : kCatalogPrefix + package);
  return YORMsgCatalog(catalog).Find(WithoutBlanks("YORKnowledge." + topic + ".LongHelpId")).value_or("");
}

void YORSetLongHelpId(const YORUnicodeString& identifier) {
  const YORICCHelp_var help = YORCommandSelector::GetDefaultCommandSelectorInstance()->GetActivatedCommand();
  if (help) help->SetLongHelpId(identifier);
}
