#pragma once

#include <optional>

#include "Quillbook/host/knowledge/ValueOptions.h"
#include "standin/documents/Properties.h"

namespace standin {

class Parameter;

// The options and the tolerance of a parameter, which most parameters never have.
class ValueOptions : public YORValueOptions {
 public:
  struct Tolerance {
    double minimum = 0;
    double maximum = 0;

    friend bool operator==(const Tolerance&, const Tolerance&) = default;
  };

  struct Content {
    YORRange range;
    YORRawColldouble authorizedNumbers;
    YORListValYORUnicodeString authorizedTexts;
    YORRawColldouble steps;  // the present one last
    std::optional<Tolerance> tolerance;

    friend bool operator==(const Content&, const Content&) = default;
  };

  explicit ValueOptions(Parameter& owner) : owner_(owner) {}

  const Content& GetContent() const { return content_; }
  void SetContent(const Content& content) { Change(content_, content); }
  void SetTolerance(const std::optional<Tolerance>& tolerance) { Change(content_.tolerance, tolerance); }

  // The value is one of the owner's type, in internal units.
  YORLimitCode Check(const YORRymValue& value) const;

  void Save(Properties& state) const;
  static Content Load(const Properties& state);

  YORRange Range() const override { return content_.range; }
  void SetRange(const YORRange& range) override { Change(content_.range, range); }
  YORLimitCode CheckRange(double value) const override;

  int AuthorizedCount() const override { return AuthorizedNumbers().Size() + AuthorizedTexts().Size(); }
  const YORRawColldouble& AuthorizedNumbers() const override { return content_.authorizedNumbers; }
  const YORListValYORUnicodeString& AuthorizedTexts() const override { return content_.authorizedTexts; }
  void SetAuthorizedNumbers(const YORRawColldouble& numbers) override { Change(content_.authorizedNumbers, numbers); }
  void SetAuthorizedTexts(const YORListValYORUnicodeString& texts) override { Change(content_.authorizedTexts, texts); }
  void RemoveAuthorizedValues() override;

  double Step() const override { return HasOwnStep() ? content_.steps.Last() : 1; }
  bool HasOwnStep() const override { return !content_.steps.IsEmpty(); }
  void SetStep(double step) override;

  const YORRawColldouble& Steps() const override { return content_.steps; }
  const YORRawColldouble& PreviousValues() const override { return previousValues_; }
  void RecordPreviousValue(double value) override;

 private:
  template <class T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    TellOwner();
  }
  void TellOwner();

  Parameter& owner_;
  Content content_;
  YORRawColldouble previousValues_;
};

}  // namespace standin
