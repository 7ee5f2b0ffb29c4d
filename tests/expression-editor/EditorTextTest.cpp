/*
 * Checks the text area of the relation editor: formatting, undo, snippets, line navigation, find
 * and replace, write protection and background parsing. A test opens an editor with a known text,
 * acts through dialog drivers or directly on Area(), and compares text, caret and selection with
 * offsets worked out by hand. Timing tests call TipAfter, which advances the waiting time and
 * returns the box text that came up meanwhile. Near the end, editors and parsers are also built by
 * hand, without the usual dialog.
 */
#include "standin/toolkit/Input.h"
#include "tests/expression-editor/RelationEditing.h"

namespace {

class EditorText : public ExpressionEditorTest {
 protected:
  DialogDriver Finder(DialogDriver& dialog) {
    dialog.Push("FindAndReplace");
    return user.Dialog("YORVudFindReplaceDlg");
  }

  // What the next pause in the typing brings.
  std::string TipAfter(int milliseconds) {
    // Clearing first makes an empty result mean that nothing was reported during this pause,
    // whatever came up earlier.
    user.boxes.clear();
    user.Wait(milliseconds);
    return user.LastBoxText();
  }

  const std::string valid = YORGetNlsString(kTexts, "ParseOK").Utf8();
};

TEST_F(EditorText, AutoformatReplaceAllAndUndo) {
  Prefer("Autoformat", 0);
  auto dialog = EditRule({});
  EXPECT_FALSE(dialog.CanUse("UndoButton"));
  dialog.Type("if (a) {\nb=1\n}").Check("AutoformatButton");
  EXPECT_EQ(Text(), "if (a) {\r\n\tb=1\r\n}");
  EXPECT_EQ(Preference("Autoformat"), 1);

  Finder(dialog).Enter("FindEditor", "b").Enter("ReplaceEditor", "bb").Push("ReplaceAllButton");
  EXPECT_EQ(Editor().GetBody(), "if (a) {\r\n\tbb=1\r\n}");
  dialog.Push("UndoButton");
  EXPECT_EQ(Editor().GetBody(), "if (a) {\r\n\tb=1\r\n}");
  dialog.Push("RedoButton");
  EXPECT_THAT(Text(), HasSubstr("bb=1"));
  EXPECT_FALSE(dialog.CanUse("RedoButton"));
}

TEST_F(EditorText, OnlyANewLineReformatsAndOneUndoTakesBackBoth) {
  auto dialog = EditRule({});
  dialog.Type("  if (true) { ");
  EXPECT_EQ(Text(), "  if (true) { ");
  // The line break triggers the formatter, which drops the blanks around the first line and
  // indents the second. With formatting on, a pick adds no trailing blank.
  dialog.Type("\nHeight=");
  user.Pick(width);
  EXPECT_EQ(Text(), "if (true) {\r\n\tHeight=Width");
  EXPECT_EQ(Area().GetCaret(), Area().GetText().Length());

  // Three undos take back the pick and the typed Height=. The fourth removes the line break
  // together with its reformatting, so the blanks around the first line return.
  dialog.Push("UndoButton").Push("UndoButton").Push("UndoButton");
  EXPECT_EQ(Text(), "if (true) {\r\n\t");
  dialog.Push("UndoButton");
  EXPECT_EQ(Text(), "  if (true) { ");
}

TEST_F(EditorText, SnippetsLandAtTheCaret) {
  auto dialog = Edit(NewFormula(height));
  dialog.List("category_list").SelectRow(YORGetNlsString("YORPackageMethodMath", "PackageName").Utf8());
  const Texts functions = dialog.List("parameters_list").Lines();
  dialog.List("parameters_list").DoubleClick(*std::ranges::find_if(functions, [](const auto& line) {
    return line.starts_with("max(");
  }));
  EXPECT_EQ(Text(), "max(,) ");

  user.Pick(width);
  // The first pick fills offsets 4 to 9 and moves the caret past the comma to 11, so xx occupies
  // 11 and 12. Selecting from 13 back to 11 shows that a reversed selection is replaced as well.
  // The second pick ends at 17, and the caret passes the closing parenthesis to 18.
  dialog.Type("xx").SelectText(kText, {13, 11});
  user.Pick(width);
  EXPECT_EQ(Text(), "max(Width ,Width ) ");
  EXPECT_EQ(Area().GetCaret(), 18);

  Area().SetText("// note\n");  // as a subclass shows its initial text
  Area().SetCaret(8);
  user.Pick(width);
  EXPECT_EQ(Text(), "// note\nWidth ");
}

TEST_F(EditorText, GoToLineAndTheLineOfTheCaretAgree) {
  auto dialog = EditRule("//1\r\n//2\r\n//3\r\n//4\r\n//5");
  const std::tuple<const char*, int, int> cases[] = {{"2", 5, 1}, {"99", 20, 2}, {"-1", 0, 0}};
  for (const auto& [line, caret, firstVisibleLine] : cases) {
    dialog.Enter("GotoLine", line);
    EXPECT_EQ(Area().GetCaret(), caret);
    EXPECT_EQ(Area().GetFirstVisibleLine(), firstVisibleLine);
  }
  EXPECT_EQ(dialog.SelectText(kText, {10, 10}).Text("GotoLine"), "3");
}

TEST_F(EditorText, FindWrapsOnceAndReplaceGoesOnBehindTheNewText) {
  auto dialog = EditRule("// ab Ab ab");
  auto finder = Finder(dialog);
  // Neither button may act while there is nothing to find, and entering ab alone is not enough for
  // Replace, as no match is selected yet.
  finder.Enter("ReplaceEditor", "abab").Push("ReplaceAllButton").Push("ReplaceButton");
  finder.Enter("FindEditor", "ab").Push("ReplaceButton");
  EXPECT_EQ(Text(), "// ab Ab ab");

  standin::input::Focus(finder.Widget("FindEditor"));
  standin::input::Return(finder.As<YORDlgDialog>());
  EXPECT_EQ(Area().GetSelection(), (YORTextSpan{3, 5}));
  // The new text covers 3 to 6, and the search resumes behind it; otherwise it would find ab
  // inside abab. Ab at 8 differs in case and is skipped, so the match at 11 is selected.
  finder.Push("ReplaceButton");
  EXPECT_EQ(Text(), "// abab Ab ab");
  EXPECT_EQ(Area().GetSelection(), (YORTextSpan{11, 13}));

  finder.Close();
  EXPECT_FALSE(finder.IsShown());
  user.Wait(500);
  EXPECT_TRUE(Area().HasFocus());
  EXPECT_EQ(Finder(dialog.SelectText(kText, {8, 10})).Text("FindEditor"), "Ab");
}

TEST_F(EditorText, NothingChangesATextThatMayNotBeEdited) {
  // The functions run after the editor is open and read rule and Editor() at that moment, so they
  // protect what the current round has just set up.
  const std::function<void()> protections[] = {
      [&] { Editor().SetEditorConst(true); },
      [&] { rule->SetReadOnly(true); },
      [&] { rule->SetState(YORIRymNaming::State::Internal); },
  };
  for (const auto& protect : protections) {
    auto dialog = EditRule("  // a");
    auto finder = Finder(dialog).Enter("FindEditor", "a");
    protect();
    user.Pick(width);
    finder.Push("FindNextButton").Push("ReplaceButton").Push("ReplaceAllButton");
    // The leading blanks of the text would vanish if switching the formatter on still reformatted
    // it.
    dialog.Uncheck("AutoformatButton").Check("AutoformatButton").Check("cbincremental").Uncheck("cbincremental");
    if (dialog.CanUse("pbclear")) dialog.Push("pbclear");

    EXPECT_EQ(Text(), "  // a");
    EXPECT_FALSE(dialog.CanUse(kText));
    dialog.Cancel();
  }

  EditRule("// a");
  Editor().SetEditorConst(true);
  Editor().SetEditorConst(false);
  user.Pick(width);
  EXPECT_EQ(Text(), "// aWidth");
}

TEST_F(EditorText, EditorStepsAsideUntilItsPanelIsPushedOrClosed) {
  answers.switches.editorStepsAside = true;
  auto dialog = EditRule("Height=5mm");
  // With this switch on, pbclear hides the dialogs behind a small panel instead of clearing, which
  // is why the text is unchanged at the end.
  dialog.Push("TypeWizardButton").Push("pbclear");
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("RestorePanel"));
  user.TopDialog().Push("RestoreButton");
  dialog.Push("pbclear");
  user.TopDialog().Close();
  EXPECT_THAT(user.ShownDialogs(), ElementsAre("RelationYORVudTypeWizard", "Relation"));
  EXPECT_EQ(Text(), "Height=5mm");

  dialog.Push("pbclear");
  user.Escape();
  EXPECT_THAT(user.ShownDialogs(), IsEmpty());
}

TEST_F(EditorText, SashComesBackWhereItWas) {
  auto dialog = EditRule({});
  standin::input::MoveSash(dialog.Widget<YORDlgSplitter>("splitter"), 30);
  dialog.Cancel();
  EXPECT_EQ(Edit(rule).Widget<YORDlgSplitter>("splitter").GetSashPosition(), 30);
}

// Another module's free-standing expression editor, which edits no relation.
class YORPuxExpressionEditorDlg : public YORVudEditorDlg {
  YOR_CLASS(YORPuxExpressionEditorDlg, YORVudEditorDlg)
  explicit YORPuxExpressionEditorDlg(const YORIParmPublisher_var& publisher)
      : YORVudEditorDlg(YORMainWindow(), "Expression", nullptr, publisher, YORDlgWndOKCancel) {}
};

TEST_F(EditorText, WithoutARelationOnlyTheFreeStandingEditorHasASplitterUnlessTheEnvironmentSaysNo) {
  const auto hasSplitter = [&](YORVudEditorDlg* editor) {
    user.Do([&] { editor->Build(); });
    const bool has = DialogDriver(editor).Has("splitter");
    YORDiscard(editor);
    return has;
  };
  EXPECT_TRUE(hasSplitter(new YORPuxExpressionEditorDlg(part)));
  // The arguments match those of the editor above; the class alone makes the difference.
  EXPECT_FALSE(hasSplitter(new YORVudEditorDlg(YORMainWindow(), "Expression", nullptr, part, YORDlgWndOKCancel)));
  const ScopedEnvironment noSplitter("EXPRESSION_EDITOR_NO_SPLITTER");
  EXPECT_FALSE(hasSplitter(new YORPuxExpressionEditorDlg(part)));
}

TEST_F(EditorText, BackgroundParseFollowsPausesOnlyWhileItIsOn) {
  auto dialog = EditRule("// nothing yet");
  dialog.Type("\nHeight=");
  EXPECT_EQ(TipAfter(1000), "");
  dialog.Push("ShowLineButton");
  EXPECT_THAT(user.LastBoxText(), HasSubstr("Line 2"));

  dialog.Enter(kText, "Height=Width").Check("ErrorButton");
  EXPECT_EQ(user.LastBoxText(), valid);
  EXPECT_FALSE(dialog.CanUse("ShowLineButton"));
  EXPECT_EQ(Area().GetLastLineErrorNumber(true), YORRymParseError::kNoLine);

  dialog.Type("+");
  EXPECT_EQ(TipAfter(600), "");
  // A new keystroke starts the wait afresh: 600 ms have passed since the plus sign, yet a full
  // 1000 ms more are needed.
  dialog.Type("(");
  EXPECT_EQ(TipAfter(999), "");
  EXPECT_THAT(TipAfter(1), HasSubstr("Line 1"));
  EXPECT_TRUE(dialog.CanUse("ShowLineButton"));

  // Both the old text, Height=Width+(, and the new one have 14 characters.
  dialog.Enter(kText, "Height=Width*2");
  EXPECT_EQ(TipAfter(1000), "") << "An edit that keeps the length arms no parse.";
  EXPECT_EQ(rule->Body(), "// nothing yet");
}

TEST_F(EditorText, EmptyTextIsValidWhereTheEditorAcceptsIt) {
  Prefer("AutoParse", 1);
  auto dialog = Edit(part.AddCheck("Check.1", "Height > 1mm")).Push("pbclear");
  EXPECT_THAT(TipAfter(1000), HasSubstr("Line 1"));
  Editor().SetBehaviourOnEmptyText(true);
  // The text is empty again afterwards, but its length has changed on the way, and that arms the
  // parse that applies the new setting.
  dialog.Type("x\b");
  EXPECT_EQ(TipAfter(1000), valid);
}

TEST_F(EditorText, WithManyParametersTheFullParseWaitsForASecondPause) {
  const ScopedEnvironment quick("TestEditorParse");
  Prefer("AutoParse", 1);
  auto dialog = EditRule("Height=5mm");
  // The same parameter is added each time, as it is the number of entries that matters. With so
  // many, *2 is still judged after one pause, while +Width, which brings in a name, takes two.
  for (int count = 0; count < 2000; ++count) Editor().AddParameter(YORIRymParm_var(width));

  dialog.Type("*2");
  EXPECT_EQ(TipAfter(1), valid);
  dialog.Type("+Width");
  EXPECT_EQ(TipAfter(1), "");
  EXPECT_EQ(TipAfter(1), valid);
}

TEST_F(EditorText, ActionIsParsedWithTheArgumentsOfItsField) {
  const auto action = YORIRymRelationFactory_var(YORRymParmServices::GetFactory(part))->CreateAction("Act");
  YORRymParserAction parser(action, part);
  auto* arguments = Owner().Add<YORDlgEditor>("Arguments");
  auto* body = Owner().Add<YORVudWithParserActionEditor>("Body", &parser, arguments);
  body->SetText("Height=a*b");
  EXPECT_EQ(body->ValidateText({height}, part, YORValidateKeepingErrors), YORParseStatus::Invalid);
  // The body stays as it was. Its a and b become known because validation reads the arguments
  // field anew, so the same text turns from invalid to valid.
  arguments->SetText("a: Length; b:Real");
  EXPECT_EQ(body->ValidateText({height}, part, YORValidateKeepingErrors), YORParseStatus::Valid);

  EXPECT_EQ(Owner().Add<YORVudWithParserEditor>("NoParser", nullptr)->ValidateText({}, part, 0),
            YORParseStatus::Refused);
}

}  // namespace
