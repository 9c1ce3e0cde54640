// A dark theme's palette, for the tests that look at the windows in one.
#pragma once

#include <QColor>
#include <QPalette>

#include <utility>

// Qt's dark palette as its GTK platform theme gives it under Adwaita-dark.
inline QPalette DarkPalette()
{
    QPalette dark;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, 0x323232},      {QPalette::WindowText, 0xf0f0f0},
        {QPalette::Base, 0x242424},        {QPalette::AlternateBase, 0x2b2b2b},
        {QPalette::Text, 0xf0f0f0},        {QPalette::PlaceholderText, 0x9a9a9a},
        {QPalette::Button, 0x323232},      {QPalette::ButtonText, 0xf0f0f0},
        {QPalette::BrightText, 0x4b4b4b},  {QPalette::Light, 0x4b4b4b},
        {QPalette::Midlight, 0x2a2a2a},    {QPalette::Mid, 0x262626},
        {QPalette::Dark, 0x212121},        {QPalette::Shadow, 0x191919},
        {QPalette::Highlight, 0x308cc6},   {QPalette::HighlightedText, 0xf0f0f0},
        {QPalette::Link, 0x308cc6},        {QPalette::LinkVisited, 0xff00ff},
        {QPalette::ToolTipBase, 0xffffdc}, {QPalette::ToolTipText, 0x000000},
    };
    for (const auto &[role, rgb] : roles)
        dark.setColor(role, QColor(rgb));
    return dark;
}
