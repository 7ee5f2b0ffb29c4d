// The application frame: its main window, editors, command headers, object menus and message boxes.
#pragma once

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/frame/ObjectMenu.h"
