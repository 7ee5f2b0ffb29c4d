#pragma once

#include "Quillbook/host/knowledge/Value.h"

// The user cannot change a fixed bound.
enum class YORBoundKind { None = 0, Inclusive = 1, Exclusive = 2, FixedInclusive = 3, FixedExclusive = 4 };

struct YORBound {
  double value = 0;
  YORBoundKind kind = YORBoundKind::None;

  bool Exists() const { return kind != YORBoundKind::None; }
  bool IsInclusive() const { return kind == YORBoundKind::Inclusive || kind == YORBoundKind::FixedInclusive; }
  bool IsFixed() const { return kind == YORBoundKind::FixedInclusive || kind == YORBoundKind::FixedExclusive; }

  friend bool operator==(const YORBound&, const YORBound&) = default;
};

struct YORRange {
  YORBound lower;
  YORBound upper;

  friend bool operator==(const YORRange&, const YORRange&) = default;
};

// The limit that a value breaks.
enum class YORLimitCode { None = 0, UnderMinimum = 1, OverMaximum = 2, NotInEnumeration = 3, NotAuthorized = 4 };

// What restricts a parameter's value and helps to choose it. All numbers are in model units. It lives as long as its
// parameter, which signals a change of range or of authorized values, and accepts one that excludes its value.
class YORValueOptions {
 public:
  virtual ~YORValueOptions() = default;

  virtual YORRange Range() const = 0;
  virtual void SetRange(const YORRange& range) = 0;
  virtual YORLimitCode CheckRange(double value) const = 0;

  // Numbers for a kind of Real, texts for a string.
  virtual int AuthorizedCount() const = 0;
  virtual const YORRawColldouble& AuthorizedNumbers() const = 0;
  virtual const YORListValYORUnicodeString& AuthorizedTexts() const = 0;
  virtual void SetAuthorizedNumbers(const YORRawColldouble& numbers) = 0;
  virtual void SetAuthorizedTexts(const YORListValYORUnicodeString& texts) = 0;
  virtual void RemoveAuthorizedValues() = 0;

  // 1 until another is set. One that is not positive is ignored.
  virtual double Step() const = 0;
  virtual bool HasOwnStep() const = 0;
  virtual void SetStep(double step) = 0;

  // The last few steps that it had and values that were recorded: each once, the latest last.
  virtual const YORRawColldouble& Steps() const = 0;
  virtual const YORRawColldouble& PreviousValues() const = 0;
  virtual void RecordPreviousValue(double value) = 0;
};
