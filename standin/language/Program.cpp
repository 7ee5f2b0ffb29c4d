/*
 * Reads argument lists out of signatures, and turns a compiled body back into text or into
 * results. Each run gets a Machine of its own, which takes the program as constant and works on
 * the caller's slot values. Rendering runs nothing: it puts the slots' paths into the text that
 * the body kept.
 */
#include "standin/language/Program.h"

#include "Quillbook/host/knowledge/Names.h"
#include "standin/language/Compiler.h"
#include "standin/language/Machine.h"

namespace standin::language {

YORListVal<YORRymTypedName> ParseSignature(const YORUnicodeString& signature) {
  TokenReader tokens(signature);
  YORListVal<YORRymTypedName> arguments;
  tokens.Expect(U"(");
  while (!tokens.Accept(U")")) {
    const YORUnicodeString& name = tokens.TakeName().text;
    tokens.Expect(U":");
    if (tokens.Accept(U"#")) tokens.ExpectWord("In");
    arguments.Append({name, tokens.TakeType()});
    // A ")" is only looked at here, since the loop's own test takes it.
    if (!tokens.Peek().Is(U")")) tokens.Expect(U",");
  }
  tokens.Expect(U":");
  tokens.ExpectWord(YORRymContext::VoidType()->Name());
  tokens.ExpectEnd();
  return arguments;
}

Program Program::Compile(const YORUnicodeString& text, const Grammar& grammar, const Scope& scope) {
  return Compiler(text, grammar, scope).Compile();
}

YORUnicodeString Program::Render(const std::function<YORUnicodeString(const Slot&)>& pathOf) const {
  std::vector<YORUnicodeString> names;
  for (const Slot& slot : slots_) {
    const YORUnicodeString path = pathOf(slot);
    // Locals are looked up before the scope, so a bare path that equals a local's name would be
    // read as that local.
    const bool isHiddenByLocal = std::ranges::count(body_->locals, path, &YORRymTypedName::name) > 0;
    names.push_back(isHiddenByLocal ? "`" + path + "`" : YORRymValueServices::ValidPathname(path));
  }

  YORUnicodeString text;
  int copied = 0;
  // Mentions must follow the order of the text without overlapping. In "a+b" they start at 0 and
  // 2: after the first, `copied` is 1, so the second copies just the "+" before its name.
  for (const Mention& mention : body_->mentions) {
    text += body_->text.SubString(copied, mention.start - copied);
    text += names[mention.slot];
    copied = mention.start + mention.length;
  }
  return text + body_->text.SubString(copied);
}

YORRymValue Program::Run(std::span<YORRymValue> values, std::span<const YORRymValue> arguments) const {
  std::vector<YORRymValue> results = Machine(*this, values, arguments).Run();
  return results.empty() ? YORRymValue() : std::move(results.back());
}

std::vector<Program::Sides> Program::Equate(std::span<YORRymValue> values) const {
  const std::vector<YORRymValue> results = Machine(*this, values, {}).Run();
  std::vector<Sides> sides;
  // Each equation leaves two values, left before right: equation 1 has its sides at 2 and 3.
  for (std::size_t index = 0; index < EquationCount(); ++index) {
    sides.push_back({results[2 * index].AsReal(), results[2 * index + 1].AsReal(), body_->equationUnits[index]});
  }
  return sides;
}

}  // namespace standin::language
