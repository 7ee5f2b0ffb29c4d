#pragma once

class YORFrmEditor;

// The transactions of an editor, for commands that have no state graph to open one for them.
class YORDiaNoEngine {
 public:
  // Null for a null editor.
  static YORDiaNoEngine* Of(const YORFrmEditor* editor);

  int NewTransaction();
  void CommitTransaction(int transaction);

 private:
  int lastTransaction_ = 0;
};
