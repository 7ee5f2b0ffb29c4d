// Script macros, the engine that runs them, and the objects as that engine sees them.
#pragma once

#include <utility>

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORBaseDispatch);
YOR_HANDLE(OrvelApplication);
YOR_HANDLE(YORScriptError);
YOR_HANDLE(YORIVudVBScript);
YOR_HANDLE(YORIVudScriptFactory);

// An automation object: one that a script can be given.
class YORBaseDispatch : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORBaseDispatch)
};

// The other ways in which an object may be open to scripts.
class OrvelBase : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelBase)
};

class OrvelCollection : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelCollection)
};

class OrvelReference : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelReference)
};

class YORIBaseAccess : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIBaseAccess)
};

// What the application frame answers.
class OrvelApplication : public virtual YORBaseUnknown {
  YOR_INTERFACE(OrvelApplication)
};

// Null for a feature that has no automation object.
YORBaseDispatch_var GetBaseDispatch(const YORISpecObject_var& feature);

// Where a run has failed. The host reports the failure itself, through the error manager.
class YORScriptError : public virtual YORBaseUnknown {
  YOR_CLASS(YORScriptError, YORBaseUnknown)
  explicit YORScriptError(int line) : line_(line) {}

  // Line 1 declares the procedure and the body follows it; 0 is no line.
  int GetLine() const { return line_; }

  const YORUnicodeString& GetScriptName() const { return scriptName_; }
  void SetScriptName(YORUnicodeString name) { scriptName_ = std::move(name); }

 private:
  int line_;
  YORUnicodeString scriptName_;
};

class YORIVudVBScript : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudVBScript)
  enum class RunMode { Run = 0, CheckOnly = 1 };

  virtual void Run(RunMode mode) = 0;

  virtual YORUnicodeString GetBody() const = 0;
  virtual void SetBody(const YORUnicodeString& body) = 0;
  virtual YORUnicodeString GetProcedureName() const = 0;
  virtual void SetProcedureName(const YORUnicodeString& name) = 0;

  // The names, with commas between them.
  virtual YORUnicodeString GetArguments() const = 0;
  virtual void SetArguments(const YORUnicodeString& arguments) = 0;

  // Null when the last run has succeeded.
  virtual YORScriptError_var GetLastError() const = 0;
};

// What a container answers, beside its relation factory. A new script has no father.
class YORIVudScriptFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudScriptFactory)
  virtual YORIVudVBScript_var CreateScript() = 0;
};

// Replaces `names`. It fails at an empty name, and leaves those that came before it.
bool ExtractArguments(const YORUnicodeString& arguments, YORListValYORUnicodeString& names);

// Gives the next run its inputs: for each argument its feature, or where that is null its value.
void FillArguments(const YORIVudVBScript_var& script, int count, const YORListValYORUnicodeString& values,
                   const YORListValYORBaseUnknown_var& features);

// The objects that scripts know by name.
class YORScriptContext {
 public:
  virtual ~YORScriptContext() = default;
  virtual void RegisterObject(const YORUnicodeString& name, const YORBaseUnknown_var& object) = 0;
};

// Writes script text. It is busy from Begin to End, and has a context only then.
class YORScriptManager {
 public:
  enum class Resolution { FromApplication = 2 };

  virtual ~YORScriptManager() = default;

  virtual bool IsBusy() const = 0;
  virtual void Begin() = 0;
  virtual void End() = 0;

  // Null on failure.
  virtual YORScriptContext* GetScriptContext() = 0;

  // The statements that lead to the object, each ending with a line feed.
  virtual YORUnicodeString GetResolutionText(const YORBaseDispatch_var& object, Resolution resolution) const = 0;
};

// Null when the host has none.
YORScriptManager* GetScriptManager();
