/*
 * Records each long help identifier that it is given and does nothing else with it. The
 * registrations make it an extension of the state command class, reached through YORICCHelp.
 */
#include "Quillbook/host/commands/ContextualHelp.h"

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/host/component/Dictionary.h"
#include "standin/host/Answers.h"

namespace standin {

class ContextualHelp : public YORICCHelp {
 public:
  void SetLongHelpId(const YORUnicodeString& identifier) override { RecordCall("SetLongHelpId " + identifier.Utf8()); }
};

YOR_REGISTER_CLASS(ContextualHelp, CodeExtension, YORBaseUnknown, YORStateCommand::ClassName());
YOR_REGISTER_TIE(ContextualHelp, YORICCHelp);

}  // namespace standin
