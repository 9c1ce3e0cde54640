#include "promotion/modTellAFriend.h"

#include "desktop/Desktop.h"
#include "help/modHelp.h"

#include <QCoreApplication>
#include <QUrl>

namespace modTellAFriend {

QString strReferrerName;
QString strReferrerEmail;
QString strReferralMessage;
QString strFriendName;
QString strFriendEmail;
QString strReferralURL;

namespace {
// The user-visible texts, translated under the context "modTellAFriend".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(modTellAFriend)
};

void complain(QWidget *parent, const QString &text)
{
    Desktop::current().showMessage(parent, text, Desktop::Icon::Error);
}

// Empty, or still the box's placeholder.
bool isMissing(Field field, const QString &value)
{
    const QString trimmed = TrimSpaces(value);
    return trimmed.isEmpty() || trimmed == Placeholder(field);
}

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString Placeholder(Field field)
{
    switch (field) {
    case Field::ReferrerName:
        return Texts::tr("Your Name");
    case Field::ReferrerEmail:
        return Texts::tr("Your Email Address");
    case Field::ReferralMessage:
        return Texts::tr("Your Message");
    case Field::FriendName:
        return Texts::tr("Friend's Name");
    case Field::FriendEmail:
        return Texts::tr("Friend's Email Address");
    }
    return QString();
}

QString InitialText(Field field)
{
    if (field == Field::ReferralMessage)
        return Placeholder(field) + QStringLiteral("\r\n");
    return Placeholder(field);
}

QString TrimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString TextOnFocusIn(Field field, const QString &text)
{
    return TrimSpaces(text) == Placeholder(field) ? QString() : text;
}

QString TextOnFocusOut(Field field, const QString &text)
{
    return TrimSpaces(text).isEmpty() ? Placeholder(field) : text;
}

void SubmitForm(QWidget *parent, const QString &name, const QString &email, const QString &message,
                const QString &friendName, const QString &friendEmail)
{
    strReferrerName = TrimSpaces(name);
    strReferrerEmail = TrimSpaces(email);
    strReferralMessage = TrimSpaces(message);
    strFriendName = TrimSpaces(friendName);
    strFriendEmail = TrimSpaces(friendEmail);
    const QString complaint = CheckEmailAddresses(email, friendEmail);
    if (!complaint.isEmpty()) {
        complain(parent, complaint);
        return;
    }
    SubmitReferral(parent);
}

QString CheckEmailAddresses(const QString &email, const QString &friendEmail)
{
    const QString own = TrimSpaces(email);
    const QString friends = TrimSpaces(friendEmail);
    if (own == friends)
        return Texts::tr("Please Enter Distinct Email Addresses");
    if (!own.contains(u'@') || !friends.contains(u'@'))
        return Texts::tr("Please Enter Proper Email Address");
    if (!own.contains(u'.') || !friends.contains(u'.'))
        return Texts::tr("Please Enter Proper Email Address");
    return QString();
}

QString CheckReferralDetails()
{
    if (isMissing(Field::ReferrerName, strReferrerName))
        return Texts::tr("Please Enter Your Name");
    if (isMissing(Field::ReferrerEmail, strReferrerEmail))
        return Texts::tr("Please Enter Your Email");
    if (isMissing(Field::ReferralMessage, strReferralMessage))
        return Texts::tr("Please Enter Your Message");
    if (isMissing(Field::FriendName, strFriendName))
        return Texts::tr("Please Enter Your Friend's Name");
    if (isMissing(Field::FriendEmail, strFriendEmail))
        return Texts::tr("Please Enter Your Friend's Email");
    return QString();
}

QString ComposeReferralURL()
{
    return modHelp::WwwHomeSiteAddress() + QStringLiteral("/qvzt-refer-a-friend.php") +
           QStringLiteral("?") + QStringLiteral("taf1=") + encoded(strReferrerName) +
           QStringLiteral("&taf2=") + encoded(strReferrerEmail) + QStringLiteral("&taf3=") +
           encoded(strReferralMessage) + QStringLiteral("&taf4=") + encoded(strFriendName) +
           QStringLiteral("&taf5=") + encoded(strFriendEmail) + QStringLiteral("&taf6=") +
           encoded(modHelp::ProductSiteAddress() + QStringLiteral("/"));
}

void SubmitReferral(QWidget *parent)
{
    const QString complaint = CheckReferralDetails();
    if (!complaint.isEmpty()) {
        complain(parent, complaint);
        return;
    }
    strReferralURL = ComposeReferralURL();
    OpenReferralPage();
}

void OpenReferralPage()
{
    Desktop::current().openAddress(strReferralURL);
}

} // namespace modTellAFriend
