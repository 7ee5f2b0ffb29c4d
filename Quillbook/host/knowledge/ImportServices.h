#pragma once

#include "Quillbook/host/knowledge/Relation.h"

YOR_HANDLE(YORRymImportServices);

// One import of parameters and formulas from a file. What is new is created at once; what concerns the parameters
// that exist is only noted, until the import is applied or taken back.
class YORRymImportServices : public virtual YORBaseUnknown {
  YOR_CLASS(YORRymImportServices, YORBaseUnknown)
  struct Outcome {
    YORListVal<YORIRymParm_var> createdParameters;
    YORListVal<YORIRymRelationExp_var> createdRelations;

    // These two are parallel.
    YORListVal<YORIRymParm_var> existingParameters;
    YORListValYORUnicodeString importedValues;

    YORListVal<YORIRymRelationExp_var> removedRelations;
    YORListVal<YORIRymRelationExp_var> relationsMatchedOnRemoval;  // created to take the place of a removed one
    YORListVal<YORIRymParm_var> badTypeParameters;                 // they exist, and are left alone
  };

  static YORRymImportServices_var Create();

  // Names are relative to the publisher. A failure leaves nothing behind.
  virtual bool CreateParmAndFormulasFromFile(const YORUnicodeString& path, const YORIParmPublisher_var& publisher,
                                             YORIRymParm::UserAccessMode mode) = 0;
  virtual const YORUnicodeString& GetErrorMessage() const = 0;
  virtual const Outcome& GetOutcome() const = 0;

  // Gives the parameter a value as an import file writes it. False when it is none of its type.
  static bool SetValue(const YORIRymParm_var& parameter, const YORUnicodeString& importedValue);

  virtual void ApplyAllModifications() = 0;

  // The outcome is empty afterwards.
  virtual void RemoveAllCreatedFeatures() = 0;
};
