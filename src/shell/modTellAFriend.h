// The friend referral: the checks of the exit screen's form and the referral page's address.
#pragma once
