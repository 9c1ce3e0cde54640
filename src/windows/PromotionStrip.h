// The promotion strip along the foot of the main window and of the preview, "fraFullBrand": a
// box holding the two offers, the co-brand and the fully-branded one, one over the other, so
// that only the one in front is seen, clicked, reached with Tab and told to screen readers.
// Each opens its page through the seam.
#pragma once

#include <QColor>
#include <QFrame>
#include <QRect>
#include <QString>

class LinkLabel;

class PromotionStrip : public QFrame {
public:
    // What differs between the windows: the co-brand offer's text, the colours, and where the
    // offers stand in the box (in twips).
    struct Look {
        QString coBrandText;
        QColor ground;
        QColor link;
        QRect offers;
    };

    PromotionStrip(QWidget *parent, const Look &look);

    // The promotion rotation's choice; until it is made, the fully-branded offer is in front.
    void bringOfferToFront(bool fullBrand);
    // Puts the offers next in the window's Tab order after `previous`.
    void followInTabOrder(QWidget *previous);

private:
    LinkLabel *lblCobrand;
    LinkLabel *lblFullBrand;
};
