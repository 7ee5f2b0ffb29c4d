/*
 * Finds out whether a function takes given argument types, and with what result, and writes
 * signatures for display. Compiler::Call tries ResultFor on one namesake after another, so no
 * result means no match rather than an error.
 */
#include "standin/language/Function.h"

namespace standin::language {
namespace {

std::optional<Typing> CommonNumber(std::span<const Typing> arguments) {
  // A first argument must exist here, so a function declared as Kept has to take at least one.
  std::optional<Typing> common = arguments.front();
  for (const Typing& argument : arguments) {
    if (common) common = common->CommonWith(argument);
  }
  return common && common->IsNumber() ? common : std::nullopt;
}

}  // namespace

std::optional<Typing> Function::ResultFor(std::span<const Typing> arguments) const {
  if (arguments.size() != Arguments().size()) return std::nullopt;
  if (definition_.dimensions == Dimensions::Kept) return CommonNumber(arguments);
  if (definition_.dimensions == Dimensions::Halved) {
    // A power of 0.5 halves the exponents of the dimension: the root of an area is a length.
    return arguments.front().ToThePower(Typing::OfLiteral(YORParmDictionary::RealType(), 0.5));
  }
  const auto fits = [](const Typing& given, const YORRymTypedName& declared) { return given.Fits(declared.type); };
  if (!std::equal(arguments.begin(), arguments.end(), Arguments().begin(), fits)) return std::nullopt;
  return Typing(ResultType());
}

YORUnicodeString Function::DisplayText() const {
  YORListValYORUnicodeString arguments;
  for (const YORRymTypedName& argument : Arguments()) arguments.Append(argument.name + ": " + argument.type->Name());

  YORUnicodeString text = Name();
  // The receiver is shown in front, as it is written in a call, so it leaves the argument list.
  if (HasReceiver() && !arguments.IsEmpty()) {
    text = Arguments().First().type->Name() + "->" + text;
    arguments.RemovePosition(1);
  }
  if (Kind() != YORRymSignatureKind::Member) text += "(" + YORUnicodeString::Join(arguments, ", ") + ")";
  return ResultType() ? text + ": " + ResultType()->Name() : text;
}

}  // namespace standin::language
