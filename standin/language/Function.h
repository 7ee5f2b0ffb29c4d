#pragma once

#include <functional>
#include <span>

#include "Quillbook/host/knowledge/Signature.h"
#include "standin/language/Typing.h"

namespace standin::language {

// A function, a method, a member or an attribute.
class Function : public YORIRymSignature {
 public:
  using Values = std::span<const YORRymValue>;

  // What becomes of dimensions.
  enum class Dimensions {
    AsDeclared,
    Kept,    // the arguments are numbers of any one dimension, which the result has too
    Halved,  // the argument is a number of any dimension, and the result has its square root
  };

  struct Definition {
    YORUnicodeString name;
    YORListVal<YORRymTypedName> arguments;
    YORIRymType_var result;
    std::function<YORRymValue(Values)> body;  // may throw YORError
    YORRymSignatureKind kind = YORRymSignatureKind::Function;
    Dimensions dimensions = Dimensions::AsDeclared;
    unsigned usage = YORRymUsage::kAnywhere;
    bool visible = true;
  };

  explicit Function(Definition definition) : definition_(std::move(definition)) {}

  // None when it does not take such arguments.
  std::optional<Typing> ResultFor(std::span<const Typing> arguments) const;
  YORRymValue Call(Values arguments) const { return definition_.body(arguments); }

  const YORUnicodeString& Name() const override { return definition_.name; }
  YORRymSignatureKind Kind() const override { return definition_.kind; }
  const YORListVal<YORRymTypedName>& Arguments() const override { return definition_.arguments; }
  YORIRymType_var ResultType() const override { return definition_.result; }
  bool IsVisible() const override { return definition_.visible; }
  unsigned UsageMask() const override { return definition_.usage; }
  YORUnicodeString DisplayText() const override;
  const YORUnicodeString& Category() const override { return package_; }
  void SetCategory(const YORUnicodeString& package) override { package_ = package; }

  bool HasReceiver() const { return Kind() == YORRymSignatureKind::Method || Kind() == YORRymSignatureKind::Member; }

 private:
  Definition definition_;
  YORUnicodeString package_;
};

using Function_var = YORHandle<Function>;

}  // namespace standin::language
