#pragma once

class YORDlgDialog;

// Draws a shown dialog, under a title bar, into a PNG file, without a display and without touching the dialog.
// A program that does not link Qt finds it with dlsym.
extern "C" bool QuillbookSavePng(YORDlgDialog& dialog, const char* file);
