// The promotion texts of the windows, the start-up rotation of the main window's two offers,
// and the support messages of the exit screen.
#pragma once

#include <QString>

#include <array>

namespace Promotion {

// The co-branding offer as stored for a label: "&&" shows as one "&". The preview window's copy
// has four spaces before its last sentence.
QString CoBrandText();
QString PreviewCoBrandText();
QString FullBrandText();
// The maker's discussion-board advertisement, naming its address.
QString BoardAdvertisement();

inline constexpr int kSupportMessageCount = 4;
// Message k + 1 for k = 0..3.
QString SupportMessage(int k);

// A whole number 1 to 6, each equally likely, from a draw in [0, 1).
int PromotionNumber(double unitDraw);
// Even numbers put the fully-branded offer in front, odd ones the co-branding offer.
bool FullBrandInFront(int promotionNumber);
// k = integer part of 4 * r, computed in single precision.
int SupportMessageIndex(double unitDraw);

} // namespace Promotion
