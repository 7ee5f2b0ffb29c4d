/*
 * Holds what the value controls have in common: the parameter they show, the default step, the
 * writing of numbers and the journal. Volatile parameters are never journaled through it.
 */
#include "Quillbook/parameter-frames/YORRymValueControl.h"

#include <cmath>
#include <limits>

#include "Quillbook/parameter-frames/YORRymParamFrame.h"

YORRymValueControl::YORRymValueControl(const YORIRymParm_var& parameter, bool noJournaling)
    : parameter_(parameter), isJournaled_(!noJournaling && !YORRym_IsVolatile(parameter)) {}

void YORRymValueControl::SetParameter(const YORIRymParm_var& parameter) {
  parameter_ = parameter;
  isReference_ = parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::User;
}

YORUnicodeString YORRymValueControl::SelfHelp(const YORMsgCatalog& texts) const {
  return texts(YORString(texts.Name()) + ".Self.Help", parameter_->Type()->UserName());
}

void YORRymValueControl::SetDefaultStep() const {
  YORValueOptions* options = parameter_->Options();
  // Without a magnitude there is no display unit to derive a step from. With millimetres
  // displayed, 1 becomes 0.001 in MKS and is then converted to model units.
  if (!options || options->HasOwnStep() || !Magnitude()) return;
  options->SetStep(YORVudServices::MKSToModel(Magnitude()->DisplayUnit()->ToInternal(1), parameter_->Type()));
}

bool YORRymValueControl::WriteNumber(const YORIRymParm_var& target, double number) {
  if (!target->Type()->IsKindOf(YORParmDictionary::IntegerType())) {
    YORIParmAsStored_var(target)->ValuateAsStored(number);
    return true;
  }
  // 2.9 is written as 2 and -2.9 as -2. A number such as 3e9 exceeds a 32-bit int, so the target
  // stays untouched and false is returned.
  const double whole = std::trunc(number);
  const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
  if (fits) target->Valuate(static_cast<int>(whole));
  return fits;
}

void YORRymValueControl::Journal(const YORIRymParm_var& written) const {
  if (isJournaled_) YORRymParamFrame::SaveInMacro(written);
}
