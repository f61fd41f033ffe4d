#pragma once
// The headers most Qt test files include, parsed once for the Qt test
// program (its precompiled header, tests/qt/CMakeLists.txt): the Qt headers
// are most of a batch's compile time.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "cmake/std_headers.h"
