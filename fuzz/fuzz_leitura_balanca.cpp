// Fuzz target: the station's fixed-layout scale routine with any model,
// framing and string, and weights read from device and operator text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QStringList>

#include "screens/station/core/gramas.h"
#include "screens/station/core/leitura_balanca.h"

using namespace quelt::station;

namespace {

const char* const kModelos[] = {"TOLEDO", "LIDER", "DIGITRON", "OUTRA"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    ConfiguracaoLeituraFixa c;
    c.inicio = QChar(data[0] % 4 + 1);
    c.fim = QChar(data[1] % 4 + 1);
    c.modelo = QLatin1String(kModelos[data[2] % 4]);
    c.caracterEstab = QString(QChar(data[3] % 2 ? 'S' : ' '));
    c.posicoesEstab = int(data[4] % 24) - 2;
    c.posicoesPeso = int(data[5] % 24) - 2;
    c.tamanhoString = int(data[6] % 16) - 2;
    c.decimais = data[7] % 8;

    EstadoPesagem estado;
    estado.Pesando = true;
    estado.Nova_Pesagem = true;
    ContextoLeitura contexto;
    contexto.taraTotal = Gramas(3300);
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(data + 8), qsizetype(size - 8));
    for (const QString& linha : texto.split(QChar(0x1f))) {
        const ResultadoLeitura r = LeituraFixa(estado, linha, c, contexto);
        // A box is taken only after two equal settled readings above zero.
        if (r.aceito && !(estado.par.nPeso1 > Gramas(0) && estado.par.nPeso1 == estado.par.nPeso2))
            std::abort();
        // A weight read from text reads back the same from its own text.
        if (const auto g = Gramas::DeTexto(linha)) {
            const auto de_novo = Gramas::DeTexto(g->Texto());
            if (!de_novo || *de_novo != *g)
                std::abort();
        }
        Gramas::DeDecimal(linha, c.decimais);
    }
    return 0;
}
