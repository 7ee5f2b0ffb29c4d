#pragma once

#include <vector>

#include "Quillbook/host/component/AddressMap.h"
#include "Quillbook/host/features/CutAndPaste.h"
#include "standin/paste/Copier.h"

namespace standin {

using Objects = YORListValYORBaseUnknown_var;

// One stage of a copy: the dialogue with the adapters that brings objects into one container.
class Transfer : public YORBaseUnknown_Associations {
 public:
  // Parameters are updated first, relations last.
  enum class Turn { Parameters, Others, Relations };

  // Into a clipboard container of its own.
  explicit Transfer(const YORFormat* format);
  Transfer(Container& destination, const YORFormat* format);

  // What a copy of the selection comprises, without those that come with their fathers.
  static Objects Gather(const Objects& selection, const YORFormat* format);

  // Answers the copies that are left, and what the adapters have made beside them in a clipboard.
  Objects Run(const Objects& sources, const YORPasteTargets* targets);

  Container& Destination() const { return *destination_; }

  // For ObjectCCP_SPEC::Create.
  void CopyBlank(const Feature& source);

  YORBaseUnknown_var IsAssociatedTo(const YORBaseUnknown_var& source) const override;
  YORBaseUnknown_var WasAssociatedTo(const YORBaseUnknown_var& copy) const override;
  const Objects& Copies() const override { return copies_; }
  void AddAssociation(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy) override;

 private:
  // Raw, so that the tables are freed without visiting each object: the lists below hold every source and copy.
  using Counterparts = YORAddressMap<YORBaseUnknown*>;

  // Without telling the copier, which made the copy itself.
  void Associate(const YORBaseUnknown_var& source, const YORBaseUnknown_var& copy);
  Objects CreateCopies(const Objects& sources);
  void HandOverDrivers();
  void UpdateCopies(const YORPasteTargets* targets);

  const YORHandle<Container> destination_;
  const YORFormat* const format_;
  Copier copier_;
  Counterparts bySource_;
  Counterparts byCopy_;
  Objects sources_;
  Objects copies_;
  std::vector<Turn> turns_;  // of each copy
};

}  // namespace standin
