#pragma once

#include <QString>

// One line of the version list the maker's server sends:
// "VER;product id;product name;major;minor;download address;what's-new
// address;..." (at least eight fields; the eighth and later are not used).
class RyVersionsDataLine
{
public:
    // Parses `line`. The product id becomes 12 (no product) first; true,
    // with every field filled, when the line starts with the field "VER"
    // (letter case significant), has at least eight fields and its three
    // numbers read as numbers (truncated to whole numbers). Otherwise false,
    // and the fields other than the product id keep their values.
    bool Load(const QString& line);

    // True for an absolute http or https address with a host: the only
    // addresses of a reply that may be opened on the user's desktop.
    static bool isWebAddress(const QString& address);

    // The product id that matches no product.
    static constexpr int NoProduct = 12;
    // This program's product code: its id in the list, and the
    // "productcode" of its XML documents.
    static constexpr int ThisProduct = 4;

    int productId = NoProduct;
    QString productName; // read, not used
    int majorVersion = 0;
    int minorVersion = 0;
    QString downloadAddress;
    QString whatsNewAddress;
};
