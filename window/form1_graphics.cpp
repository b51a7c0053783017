// The drawn parts: the capacity scale, the marker arrows and the pictures.
#include <QLabel>

#include "window/controls.h"
#include "window/filled_shape.h"
#include "window/form1.h"
#include "window/line_control.h"
#include "window/picture_label.h"
#include "window/pictures.h"

namespace kvg {
namespace {

// Where each marker slot's arrow stands, in twips.
constexpr std::array<int, chip::kMarkerSlots> kMarkerX = {480, 1080, 2160, 3120, 4200, 5280, 6360, 7440, 9360};
constexpr float kTipY = 4680;

QString MemberName(const char* array, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

QLabel* AddPicture(QWidget* parent, const char* name, const TwipsRect& rect, const QString& picture,
                   const QString& picture2x) {
  auto* image = new PictureLabel(picture, picture2x, parent);
  image->setObjectName(QString::fromLatin1(name));
  image->setGeometry(Pixels(rect));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setScaledContents(false);
  image->setFocusPolicy(Qt::NoFocus);
  return image;
}

}  // namespace

void Form1::buildScale(QWidget* client) {
  BattCapLbl = AddLabel(client, "BattCapLbl", {720, 2400, 5220, 315}, QStringLiteral("Battery Capacity (mAh):"),
                        Qt::AlignLeft, NamedFont::Bold12);
  BattCapBarShape = new FilledShape({720, 2760, 9975, 135}, client);
  BattCapBarShape->setObjectName(QStringLiteral("BattCapBarShape"));
  Label15 = AddLabel(client, "Label15", {720, 3000, 855, 255}, QStringLiteral("LSBs ->"), Qt::AlignLeft,
                     NamedFont::Bold975);
  Label14 = AddLabel(client, "Label14", {5280, 3000, 855, 255}, QStringLiteral("32768"), Qt::AlignHCenter,
                     NamedFont::Bold975);
  Label13 = AddLabel(client, "Label13", {9960, 3000, 735, 255}, QStringLiteral("65536"), Qt::AlignRight,
                     NamedFont::Bold975);
  Line1 = AddLine(client, QStringLiteral("Line1"), 720, 3360, 10680, 3360);
  Line8 = AddLine(client, QStringLiteral("Line8"), 720, 3240, 720, 3360);
  Line6 = AddLine(client, QStringLiteral("Line6"), 5640, 3240, 5640, 3360);
  Line5 = AddLine(client, QStringLiteral("Line5"), 10680, 3360, 10680, 3240);
}

void Form1::buildArrows(QWidget* client) {
  for (int slot = 0; slot < chip::kMarkerSlots; ++slot) {
    const auto x = static_cast<float>(kMarkerX[slot]);
    Line2[slot] = AddLine(client, MemberName("Line2", slot), x, kTipY, x, 4200);
    Line3[slot] = AddLine(client, MemberName("Line3", slot), x, kTipY, x + 120, 4440);
    Line4[slot] = AddLine(client, MemberName("Line4", slot), x, kTipY, x - 120, 4440);
    const bool shown = slot == 0;
    Line2[slot]->setVisible(shown);
    Line3[slot]->setVisible(shown);
    Line4[slot]->setVisible(shown);
  }
}

void Form1::buildPictures(QWidget* client) {
  Image1 = AddPicture(client, "Image1", {240, 4800, 10905, 3630}, pictures::kChartRaw, pictures::kChart2xRaw);
  Image2 = AddPicture(client, "Image2", {4320, 7800, 2145, 495}, pictures::kLogoRaw, pictures::kLogo2xRaw);
  Image2->raise();
  Label16 = AddLabel(client, "Label16", {10800, 8520, 375, 255}, QStringLiteral("v0.2"), Qt::AlignLeft,
                     NamedFont::Default);
}

}  // namespace kvg
