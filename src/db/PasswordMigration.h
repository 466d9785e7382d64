#pragma once

// Moving a password that the settings file holds into the desktop's keyring, once a
// connection made with it has shown that it is right.

// Asks the user whether the password is to be kept in the keyring; true for yes.
using KeyringQuestion = bool (*)();

// Arms one offer, taken by the next successful connection: when the settings file holds a
// password that is not empty and a keyring answers, the password moves there (ChosenPasswordPlace),
// at once when the user chose the keyring earlier (the block was its fallback), else after
// question said yes; a no is stored and not asked again.
void OfferKeyringAtNextConnection(KeyringQuestion question);
// Called by the connector after each new connection; does the armed offer's work, once.
void TakeKeyringOffer();
