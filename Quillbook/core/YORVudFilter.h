#pragma once

#include <string>
#include <vector>

#include "Quillbook/core/YORVudFilterDlg.h"

// Reduces a list of objects to those that match what the user has entered in a filter frame, keeping their order.
// Owners call FilterByName(all) when the name changes, and FilterByType(all, true) when the type or the list does.
class YORVudFilter {
 public:
  using Objects = YORListValYORBaseUnknown_var;

  explicit YORVudFilter(YORVudFilterDlg* frame) : frame_(frame) {}

  // A copy is bound to no frame: it has no pattern and no chosen type.
  YORVudFilter(const YORVudFilter&) {}
  YORVudFilter& operator=(const YORVudFilter&) = delete;
  virtual ~YORVudFilter() = default;

  // Makes `objects` those of the publisher, unless `useGiven` and it holds some, and prepares the frame for them.
  virtual void InitFilter(const YORIParmPublisher_var& publisher, Objects& objects, bool useGiven) = 0;

  // The pattern ignores case and is not anchored; a star stands for any text. `resetType` goes back to all types.
  Objects FilterByName(const Objects& input, bool resetType = false);

  // The positions, from 1, of those that FilterByName keeps.
  std::vector<int> PositionsByName(const Objects& input);

  // `resetName` goes back to any name. An empty input changes nothing in the frame.
  Objects FilterByType(const Objects& input, bool resetName = false);
  virtual Objects FilterBySpecifiedType(const YORUnicodeString& type, const Objects& input, bool resetName);

  // The positions, from 1, of those that FilterByType keeps, with the same effect on the frame.
  std::vector<int> PositionsByType(const Objects& input, bool resetName = false);
  virtual std::vector<int> PositionsBySpecifiedType(const YORUnicodeString& type, const Objects& input, bool resetName);

  virtual YORUnicodeString GetNameToFilter(const YORBaseUnknown_var& object) const;

  void ResetFilter();

 protected:
  // What the names of GetNameToFilter are relative to, besides the objects themselves.
  virtual YORBaseUnknown_var NamesRelativeTo() const { return nullptr; }

  // The current type stays if it is among them, and otherwise becomes the first.
  void OfferTypes(const YORListValYORUnicodeString& types, const YORIParmPublisher_var& publisher);

  // Notes the type by which a list was filtered, and shows it in the frame.
  void ShowAppliedType(const YORUnicodeString& type, const Objects& output, bool resetName) {
    ShowAppliedType(type, output.IsEmpty(), resetName);
  }
  void ShowAppliedType(const YORUnicodeString& type, bool keptNone, bool resetName);

 private:
  // The names of the last objects filtered, in lower case, kept while no feature changes: each key typed goes through
  // a compact list of texts rather than through the objects.
  struct NameMemo {
    std::int64_t changes = -1;
    YORBaseUnknown_var base;
    Objects objects;
    std::vector<std::string> lowerNames;
  };

  const std::vector<std::string>& LowerNamesOf(const Objects& objects);
  void ResetName();
  void ResetType();

  NameMemo names_;
  YORWeak<YORVudFilterDlg> frame_;
  YORUnicodeString currentType_;
};

class YORVudFilterParm : public YORVudFilter {
 public:
  // The fixed lines of the type combo. Publication is understood, but only others add it.
  enum class Line { All, Renamed, Hidden, Visible, User, Publication };
  static YORUnicodeString TextOf(Line line);

  using YORVudFilter::YORVudFilter;

  void InitFilter(const YORIParmPublisher_var& publisher, Objects& objects, bool useGiven) override;
  Objects FilterBySpecifiedType(const YORUnicodeString& type, const Objects& input, bool resetName) override;
  std::vector<int> PositionsBySpecifiedType(const YORUnicodeString& type, const Objects& input,
                                            bool resetName) override;

  // Relative to the editor context's root.
  YORUnicodeString GetNameToFilter(const YORBaseUnknown_var& object) const override;

  // The line under which the parameter is listed: that of its feature's type where the catalog "YORParmFilters" has
  // one, else its own type's name.
  static YORUnicodeString TypeNameFor(const YORIRymParm_var& parameter);

 protected:
  YORBaseUnknown_var NamesRelativeTo() const override;
};

// It leaves the three-argument InitFilter to a subclass.
class YORVudFilterRel : public YORVudFilter {
 public:
  using YORVudFilter::InitFilter;
  using YORVudFilter::YORVudFilter;

  void InitFilter(const YORIParmPublisher_var& publisher, Objects& objects);
  Objects FilterBySpecifiedType(const YORUnicodeString& type, const Objects& input, bool resetName) override;
  YORUnicodeString GetNameToFilter(const YORBaseUnknown_var& object) const override;
};
