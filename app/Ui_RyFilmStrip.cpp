/*
 * Lays out the strip as one line, arrow, thumbnails, arrow, in which the thumbnails take the width
 * the arrows leave. Both arrows come from arrowButton, and their pictures are loaded lazily. What
 * a click on an arrow does is not wired here.
 */
#include "app/Ui_RyFilmStrip.h"

#include "app/RyGraphicThumbnails.h"
#include "app/WindowIcons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace
{
QPushButton* arrowButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    // lazyIcon stores only the resource path, so building the strip does not yet load the picture;
    // that happens when the icon is first asked for something.
    button->setIcon(lazyIcon(QLatin1String(icon)));
    button->setIconSize(QSize(25, 25));
    return button;
}
}

void Ui_RyFilmStrip::setupUi(QWidget* filmStrip)
{
    filmStrip->setObjectName(QStringLiteral("RyFilmStrip"));
    filmStrip->resize(507, 35);
    // An explicit minimum takes precedence over the one the layout would impose, so the strip may
    // be made lower than its children would like.
    filmStrip->setMinimumSize(200, 16);
    horizontalLayout = new QHBoxLayout(filmStrip);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(3);
    horizontalLayout->setContentsMargins(1, 1, 1, 1);

    left = arrowButton(filmStrip, "left", ":/RyFilmStrip/FilmStripLeft.png");
    left->setMinimumWidth(30);
    left->setMaximumWidth(30);
    horizontalLayout->addWidget(left);

    thumbs = new RyGraphicThumbnails(filmStrip);
    thumbs->setObjectName(QStringLiteral("thumbs"));
    thumbs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout->addWidget(thumbs);

    right = arrowButton(filmStrip, "right", ":/RyFilmStrip/FilmStripRight.png");
    right->setMinimumWidth(20);
    // This button may shrink to 20 pixels in a narrow strip, whereas the left one is held at
    // exactly 30.
    right->setMaximumWidth(30);
    horizontalLayout->addWidget(right);

    retranslateUi(filmStrip);
}

void Ui_RyFilmStrip::retranslateUi(QWidget* filmStrip)
{
    filmStrip->setWindowTitle(QCoreApplication::translate("RyFilmStrip", "RyFilmStrip"));
}
