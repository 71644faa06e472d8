#pragma once

// The barcodes a scanner reads in a picture (libzbar), as the reader at the
// end of the bench would read the printed label.
#include <QImage>
#include <QStringList>
#include <zbar.h>

inline QStringList CodigosNaImagem(const QImage& imagem)
{
    using namespace zbar;
    const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    bytes.reserve(qsizetype(cinza.width()) * cinza.height());
    for (int y = 0; y < cinza.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(cinza.constScanLine(y)), cinza.width());
    zbar_image_scanner_t* leitor = zbar_image_scanner_create();
    zbar_image_scanner_set_config(leitor, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* z = zbar_image_create();
    zbar_image_set_format(z, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(z, unsigned(cinza.width()), unsigned(cinza.height()));
    zbar_image_set_data(z, bytes.constData(), unsigned(bytes.size()), nullptr);
    zbar_scan_image(leitor, z);
    QStringList codigos;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(z); s; s = zbar_symbol_next(s))
        codigos << QString::fromUtf8(zbar_symbol_get_data(s));
    zbar_image_destroy(z);
    zbar_image_scanner_destroy(leitor);
    return codigos;
}
