#pragma once
// Section titles and pictures of the printout.
//
// A title has one of four levels: 0 and 1 are bands 8 mm high, framed as the
// print layout's title design asks, that may carry a row of pictograms at
// their right end; 2 and 3 are plain bold lines. Report output turns the
// titles into the report's group lines ("<<<DataSet>>>;title;pictograms")
// and bold lines; clipboard and screen output print the bare title.
//
// Pictures: pictograms of the bitmap library, pictures of the JPEG picture
// pack and bitmap files (the letterhead logo), all scaled to a height in
// millimetres. x positions in millimetres count from the left margin,
// except for P_PrintBitmapFile, whose position is on the paper.
#include "platform/widgets/canvas.h"
#include "print/print_service.h"

#include <string>
#include <vector>

void P_PrintTitle(int& y, const std::string& title, const std::vector<std::string>& pictograms, int level);
void P_PrintTitle0(int& y, const std::string& title, const std::vector<std::string>& pictograms);
void P_PrintTitle2(int& y, const std::string& title);

// Draws the bitmap resampled (box filter) to width x height pixels at
// (x, y), on pages inside the printed range.
void P_DrawBitmapScaled(vx::widgets::TCanvas& canvas, int x, int y, int width, int height,
                        const vx::widgets::TBitmap& bitmap);
// A pictogram of the bitmap library scaled by a whole factor into a box
// heightMm high; align 1 puts the box's left edge at xMm, any other value
// its right edge. xMm moves left by the box width. False (and nothing
// changed) when pictures are switched off, the block is only measured, the
// page is outside the range or the library has no such picture.
bool f_PrintPicto(int y, double& xMm, const std::string& name, double heightMm, bool withFrame,
                  bool whiteBackground, int align);
// A picture of the picture pack heightMm high at xMm; y moves below it and
// xMm right of it. While a block is measured only the height is reserved.
bool f_PrintPicture(int& y, double& xMm, const std::string& name, double heightMm);
// A bitmap file heightMm high at a position on the paper.
void P_PrintBitmapFile(const std::string& fileName, bool whiteBackground, double yMm, double xMm, double heightMm);

namespace vx::print {
// The bitmap with every pixel of the colour of its top-left pixel made white;
// a drawn picture with an alpha channel is laid on white instead.
void whiten_background(widgets::TBitmap& bitmap);
// The bitmap resampled to width x height: each target pixel is the mean of
// the source pixels its box covers.
widgets::TBitmap box_resample(const widgets::TBitmap& bitmap, int width, int height);
} // namespace vx::print
