// The friend referral: the checks of the exit screen's form and the referral page's address.
#pragma once

#include <QString>

class QWidget;

namespace modTellAFriend {

// The form's five boxes, in the order their values are taken.
enum class Field { ReferrerName, ReferrerEmail, ReferralMessage, FriendName, FriendEmail };
inline constexpr int kFieldCount = 5;

// The text a box shows while it holds nothing of the user's.
QString Placeholder(Field field);
// The text a box holds when the form opens: its placeholder, the message's with a line break.
QString InitialText(Field field);

// The referral as the form's five boxes give it.
struct Referral {
    QString referrerName;
    QString referrerEmail;
    QString message;
    QString friendName;
    QString friendEmail;
    bool operator==(const Referral &) const = default;
};

// What a submission did: the five values as it took them (trimmed), and the address of the
// referral page it opened (empty when a check failed).
struct Submission {
    Referral referral;
    QString address;
};

// Removes leading and trailing spaces (code 32) only; tabs and line breaks stay.
QString TrimSpaces(const QString &text);

// What a box shows when it gains the focus (its placeholder is taken away) and when it loses
// it (an empty box gets its placeholder back).
QString TextOnFocusIn(Field field, const QString &text);
QString TextOnFocusOut(Field field, const QString &text);

// The form's submission: takes the five values trimmed, checks the two e-mail addresses, then
// hands over to SubmitReferral. The first complaint is shown as an error message over parent
// and ends the submission.
Submission SubmitForm(QWidget *parent, const QString &name, const QString &email,
                      const QString &message, const QString &friendName,
                      const QString &friendEmail);

// The complaint about the two e-mail addresses of the form, or an empty string.
QString CheckEmailAddresses(const QString &email, const QString &friendEmail);
// The complaint about the referral's five values (empty or still a placeholder), or an empty
// string.
QString CheckReferralDetails(const Referral &referral);
// The referral page's address for the five values; every value is percent-encoded as UTF-8, so
// nothing in it can change or cut the query.
QString ComposeReferralURL(const Referral &referral);

// Checks the five values, then composes the referral page's address and opens it: the address
// opened, or an empty string when a check failed (and was shown over parent).
QString SubmitReferral(const Referral &referral, QWidget *parent = nullptr);

} // namespace modTellAFriend
