/*
 * Gives the translated promotion texts and turns uniform draws in [0, 1) into the start-up and
 * exit-screen choices. The two co-branding variants share one builder and differ only in the
 * spaces before their last sentence. SupportMessageIndex turns a draw into the index
 * SupportMessage takes, and FullBrandInFront reads the number PromotionNumber draws. Nothing here
 * keeps state between calls.
 */
#include "promotion/Promotion.h"

#include "help/modHelp.h"

#include <QCoreApplication>

namespace Promotion {

namespace {
// Translated under the context "Promotion".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Promotion)
};

// Built from two translated pieces with the caller's spacing between them, so translators never
// see the spacing and both variants share one set of translations.
QString coBrandText(const QString &beforeLastSentence)
{
    return Texts::tr("Co-brand this software for your site.  Increase loyalty and traffic to "
                     "your site. Put your site's name &&  link here. See \"Help\" for details.") +
           beforeLastSentence + Texts::tr("Click Here for more info on co-branding.");
}
} // namespace

QString CoBrandText()
{
    return coBrandText(QStringLiteral(" "));
}

QString PreviewCoBrandText()
{
    return coBrandText(QStringLiteral("    "));
}

QString FullBrandText()
{
    return Texts::tr("Home Business Opportunity. Start your own Internet business and make money "
                     "online. Get this software fully branded for your website. Click here for "
                     "more details.");
}

QString BoardAdvertisement()
{
    return Texts::tr("Visit %1, the most popular online astrology discussion board and the best "
                     "astrology resource")
        .arg(modHelp::HomeHostName());
}

// Any k outside 0 to 3 gives an empty string. arg fills every %1, so texts that name the board
// twice get it twice.
QString SupportMessage(int k)
{
    const QString board = modHelp::HomeHostName();
    switch (k) {
    case 0:
        return Texts::tr("Programs like this can only be made and maintained with our "
                         "users' support. The best support is to visit our discussion board "
                         "%1 regularly and to take part in its discussions and other "
                         "activities.")
            .arg(board);
    case 1:
        return Texts::tr("Please visit %1 regularly and take part in its discussions and "
                         "other activities. We cannot support and maintain our programs "
                         "unless our users visit our board %1.")
            .arg(board);
    case 2:
        return Texts::tr("%1 is a free online forum for all things esoteric. Visiting %1 "
                         "often helps us develop and maintain this program.")
            .arg(board);
    case 3:
        return Texts::tr("Our board %1 needs your help! Just visit %1 regularly and join "
                         "its discussions and activities. It helps us maintain our programs "
                         "and develop many more.")
            .arg(board);
    default:
        return QString();
    }
}

int PromotionNumber(double unitDraw)
{
    // Scales the draw to [0, 6) and truncates it. For example, 0.5 gives 3 + 1 = 4 and 0.99 gives
    // 5 + 1 = 6.
    return static_cast<int>(unitDraw * 6.0) + 1;
}

bool FullBrandInFront(int promotionNumber)
{
    return promotionNumber % 2 == 0;
}

int SupportMessageIndex(double unitDraw)
{
    // For example, 0.74 becomes 2.96, which truncates to 2, the third message.
    return static_cast<int>(static_cast<float>(unitDraw) * 4.0f);
}

} // namespace Promotion
