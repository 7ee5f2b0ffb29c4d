// The Edit menu, used on objects of the tree:
//   EditMenu edit{user};
//   edit.Copy({width, height});
//   edit.Paste(cover.ParameterSet());
#pragma once

#include "tests/support/User.h"

struct EditMenu {
  using Targets = std::vector<Target>;

  void Cut(const Targets& objects, const Answering& = Answering()) const { Choose("Cut", objects); }
  void Copy(const Targets& objects, const Answering& = Answering()) const { Choose("Copy", objects); }
  void Delete(const Targets& objects, const Answering& = Answering()) const { Choose("Delete", objects); }
  void Paste(const Target& target, const Answering& = Answering()) const { Choose("Paste", {target}); }
  void PasteAsLinkedResult(const Target& target, const Answering& = Answering()) const {
    Choose("PasteAsLinkedResult", {target});
  }

  void Drag(const Targets& objects, const Target& target, const Answering& = Answering()) const;

  // Selects the objects first.
  void Choose(const std::string& header, const Targets& objects) const;

  User& user;
};
