/*
 * Holds the exit screen's referral-form logic apart from any widget. Placeholder's texts decide
 * what the focus handlers show, what counts as a missing value and what the form opens with.
 * SubmitForm trims the five values and checks the e-mail pair. SubmitReferral then checks every
 * value, builds the referral page's address and opens it through Desktop. Each failed check shows
 * one error message and ends the submission, and nothing is kept between calls.
 */
#include "promotion/modTellAFriend.h"

#include "desktop/Desktop.h"
#include "help/modHelp.h"

#include <QCoreApplication>
#include <QUrl>

namespace modTellAFriend {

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
    // Only spaces are trimmed, so "  Your Name " counts as missing, while a tab beside the
    // placeholder makes the value count as given.
    const QString trimmed = TrimSpaces(value);
    return trimmed.isEmpty() || trimmed == Placeholder(field);
}

QString encoded(const QString &value)
{
    // UTF-8 percent-encoding leaves only ASCII, so reading it back as Latin-1 loses nothing. For
    // example, "a&b" becomes "a%26b".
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
    // Two indices close in from both ends. For "  ab ", first stops at 2 and last at 4, giving
    // "ab"; an all-space text has them meet and gives an empty string.
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString TextOnFocusIn(Field field, const QString &text)
{
    // The comparison uses the trimmed text, but any other text comes back untrimmed, spaces and
    // all.
    return TrimSpaces(text) == Placeholder(field) ? QString() : text;
}

QString TextOnFocusOut(Field field, const QString &text)
{
    return TrimSpaces(text).isEmpty() ? Placeholder(field) : text;
}

Submission SubmitForm(QWidget *parent, const QString &name, const QString &email,
                      const QString &message, const QString &friendName, const QString &friendEmail)
{
    // The trimmed values are kept even when a check fails, so the caller sees what was taken. The
    // address stays empty until SubmitReferral returns one.
    Submission submission{{TrimSpaces(name), TrimSpaces(email), TrimSpaces(message),
                           TrimSpaces(friendName), TrimSpaces(friendEmail)},
                          {}};
    const QString complaint = CheckEmailAddresses(email, friendEmail);
    if (!complaint.isEmpty()) {
        complain(parent, complaint);
        return submission;
    }
    submission.address = SubmitReferral(submission.referral, parent);
    return submission;
}

QString CheckEmailAddresses(const QString &email, const QString &friendEmail)
{
    const QString own = TrimSpaces(email);
    const QString friends = TrimSpaces(friendEmail);
    // This is checked first and case-sensitively, so two empty boxes get this complaint rather
    // than the format one.
    if (own == friends)
        return Texts::tr("Please Enter Distinct Email Addresses");
    // Only the presence of an '@' and a '.' is tested, anywhere in each text.
    if (!own.contains(u'@') || !friends.contains(u'@'))
        return Texts::tr("Please Enter Proper Email Address");
    if (!own.contains(u'.') || !friends.contains(u'.'))
        return Texts::tr("Please Enter Proper Email Address");
    return QString();
}

QString CheckReferralDetails(const Referral &referral)
{
    // The values are checked in the form's box order, and only the first missing one is reported.
    if (isMissing(Field::ReferrerName, referral.referrerName))
        return Texts::tr("Please Enter Your Name");
    if (isMissing(Field::ReferrerEmail, referral.referrerEmail))
        return Texts::tr("Please Enter Your Email");
    if (isMissing(Field::ReferralMessage, referral.message))
        return Texts::tr("Please Enter Your Message");
    if (isMissing(Field::FriendName, referral.friendName))
        return Texts::tr("Please Enter Your Friend's Name");
    if (isMissing(Field::FriendEmail, referral.friendEmail))
        return Texts::tr("Please Enter Your Friend's Email");
    return QString();
}

QString ComposeReferralURL(const Referral &referral)
{
    // The last parameter carries the product site's address with a trailing slash, encoded like
    // the rest.
    return modHelp::WwwHomeSiteAddress() + QStringLiteral("/qvzt-refer-a-friend.php") +
           QStringLiteral("?") + QStringLiteral("taf1=") + encoded(referral.referrerName) +
           QStringLiteral("&taf2=") + encoded(referral.referrerEmail) + QStringLiteral("&taf3=") +
           encoded(referral.message) + QStringLiteral("&taf4=") + encoded(referral.friendName) +
           QStringLiteral("&taf5=") + encoded(referral.friendEmail) + QStringLiteral("&taf6=") +
           encoded(modHelp::ProductSiteAddress() + QStringLiteral("/"));
}

QString SubmitReferral(const Referral &referral, QWidget *parent)
{
    const QString complaint = CheckReferralDetails(referral);
    if (!complaint.isEmpty()) {
        complain(parent, complaint);
        return QString();
    }
    const QString address = ComposeReferralURL(referral);
    Desktop::current().openAddress(address);
    return address;
}

} // namespace modTellAFriend
