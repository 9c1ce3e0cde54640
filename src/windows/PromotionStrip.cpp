/*
 * Builds the box and its two offer labels, stacks both on the same rectangle given by the look,
 * and links each label's click to its own help page. bringOfferToFront decides which label is
 * raised and visible. The constructor calls it with true, so the fully-branded offer shows first.
 */
#include "windows/PromotionStrip.h"

#include "help/modHelp.h"
#include "promotion/Promotion.h"
#include "windows/Layout.h"
#include "windows/LinkLabel.h"

PromotionStrip::PromotionStrip(QWidget *parent, const Look &look) : QFrame(parent)
{
    setObjectName(QStringLiteral("fraFullBrand"));
    setFrameShape(QFrame::Box);
    Layout::Paint(this, look.ground, Qt::black);
    lblCobrand = LinkLabel::promotion(this, "lblCobrand", look.coBrandText, look.link);
    lblFullBrand =
        LinkLabel::promotion(this, "lblFullBrand", Promotion::FullBrandText(), look.link);
    for (LinkLabel *label : {lblCobrand, lblFullBrand}) {
        Layout::Place(label, look.offers.x(), look.offers.y(), look.offers.width(),
                      look.offers.height());
        Layout::Paint(label, look.ground, look.link); // opaque: only the one in front is seen
    }
    // Called only after both labels exist and are placed, since it uses both pointers.
    bringOfferToFront(true);
    connect(lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenCoBrandInfo(); });
    connect(lblFullBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandInfo(); });
}

void PromotionStrip::bringOfferToFront(bool fullBrand)
{
    // The offer behind is hidden, not only covered: Tab and screen readers pass it by.
    (fullBrand ? lblFullBrand : lblCobrand)->raise();
    lblFullBrand->setVisible(fullBrand);
    lblCobrand->setVisible(!fullBrand);
}

void PromotionStrip::followInTabOrder(QWidget *previous)
{
    // Both labels join the chain, including the hidden one. Tab passes over hidden widgets, so the
    // order holds whichever offer is in front.
    setTabOrder(previous, lblCobrand);
    setTabOrder(lblCobrand, lblFullBrand);
}
