#pragma once

#include <QFont>
#include <QImage>

class QLabel;

// The six pictures the window frame is made of.
struct FramePictures {
    QImage lt;  // top-left corner with the left end of the title bar
    QImage rt;  // top-right corner
    QImage lb;  // bottom-left corner
    QImage rb;  // bottom-right corner
    QImage l;   // left edge, stretched from its top row
    QImage r;   // right edge, stretched from its top row
};

FramePictures LoadFramePictures();

// Paints the red frame with its title bar over the whole target, white
// inside. Every size comes from the pictures; the target is at least as wide
// as both top corners and as high as a top and a bottom corner.
void PaintFrame(QImage& target, const FramePictures& frame);

// Bold white gothic with a 12-pixel cell, the font of every label.
QFont LabelFont();
// The window's default font: the same face, regular, 12-pixel characters.
QFont DefaultFont();

// Sets the label's text and sizes the label to it, keeping its right edge
// (left + width) where it is: the label grows to the left.
void SetRightAnchoredText(QLabel* label, const QString& text);
