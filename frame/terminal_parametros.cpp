#include "frame/terminal_parametros.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <cmath>

#include "frame/terminal_parametros_queries.h"
#include "platform/files/private_folder.h"
#include "platform/sql/query.h"

namespace quelt::frame {
namespace {

// Reads the columns of the current row, nulls as zero or empty text.
class Linha {
public:
    explicit Linha(sql::Query& q) : q_(q) {}
    QString texto(const QString& coluna) const { return q_.FieldByName(coluna).AsString(); }
    QString maiusculas(const QString& coluna) const { return texto(coluna).toUpper(); }
    // First character only (stability and zero characters).
    QString caracter(const QString& coluna) const { return texto(coluna).left(1); }
    int inteiro(const QString& coluna) const { return int(q_.FieldByName(coluna).AsInteger()); }
    qint16 curto(const QString& coluna) const { return qint16(inteiro(coluna)); }
    double real(const QString& coluna) const { return q_.FieldByName(coluna).AsFloat(); }
    qint64 id(const QString& coluna) const { return q_.FieldByName(coluna).AsInteger(); }
    // Rounded to a whole number, halves to even.
    double inteiroArredondado(const QString& coluna) const { return std::nearbyint(real(coluna)); }
    bool umLigado(const QString& coluna) const { return inteiro(coluna) == 1; }
    TParidadePeriferico paridade(const QString& coluna) const { return ParidadeDoTexto(texto(coluna)); }
    TControleFluxo fluxo(const QString& coluna) const { return ControleFluxoDoTexto(texto(coluna)); }

    // A device's line settings. Its columns are the scale's names with the
    // device's prefix and suffix (BITS_SEGUNDOS_LEITOR_2, EQUIP_CLAS_PARIDADE).
    enum class BitsParada { Lidos, Arredondados };
    TConfiguracaoSerial serial(const QString& prefixo, const QString& sufixo,
                               BitsParada bitsParada = BitsParada::Lidos) const
    {
        auto coluna = [&](const char* nome) { return prefixo + QLatin1String(nome) + sufixo; };
        TConfiguracaoSerial c;
        c.BitsSegundos = inteiro(coluna("BITS_SEGUNDOS"));
        c.BitsDados = inteiro(coluna("BITS_DADOS"));
        c.BitsParada = bitsParada == BitsParada::Arredondados ? inteiroArredondado(coluna("BITS_PARADA"))
                                                               : real(coluna("BITS_PARADA"));
        c.Paridade = paridade(coluna("PARIDADE"));
        c.ControleFluxo = fluxo(coluna("CONTROLE_FLUXO"));
        return c;
    }

private:
    sql::Query& q_;
};

void preenche(TParametrizacaoPeriferico& r, const Linha& l)
{
    r.Parametrizado = true;
    r.ArmazenaBuffer = l.umLigado("ARMAZENA_BUFFER");
    r.Balanca = l.maiusculas("BALANCA");
    r.TipoRotinaBalanca = l.maiusculas("ROTINA");
    r.PortaComunicacao = l.maiusculas("PORTA");
    r.TempoEspera = l.inteiro("SLEEP");
    r.CaracterEstab = l.caracter("CARACTER_ESTAB");
    r.CaracterOsc = l.caracter("CARACTER_ZERADA");
    r.MascaraStringPeso = l.texto("MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = l.inteiro("TAMANHO_BUFFER");
    r.TamanhoString = l.inteiro("TAMANHO_STRING");
    r.NumeroDecimais = l.inteiro("NUMERO_DECIMAIS");
    r.CaracterInicio = l.inteiro("INICIO_STRING");
    r.CaracterFim = l.inteiro("FIM_STRING");
    r.PosicoesInicioPeso = l.inteiro("POSICOES_PESO");
    r.PosicoesInicioEstab = l.inteiro("POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = l.inteiro("QUANTIDADE_VERIFICACAO_PESO");
    r.VariacaoVerificacaoPeso = l.inteiroArredondado("VARIACAO_VERIFICACAO_PESO");
    r.SerialBalanca = l.serial({}, {});
    r.IntervaloPeso = l.inteiro("INTERVALO_PESO");

    r.PortaComunicacaoLeitor = l.maiusculas("PORTA_LEITOR");
    r.TipoLeitor = l.texto("TIPO_LEITOR");
    r.StringInicioLeitor = l.texto("STRING_INICIO_LEITOR");
    r.StringFimLeitor = l.texto("STRING_FIM_LEITOR");
    r.SerialLeitor = l.serial({}, QStringLiteral("_LEITOR"));
    r.EnviarFeedBackLeitorSerial = l.inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");
    r.FormaEnvioPeso = l.inteiro("FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = l.inteiro("POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = l.inteiro("TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = l.inteiro("ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = l.maiusculas("PORTA_LEITOR_2");
    r.TipoLeitor2 = l.texto("TIPO_LEITOR_2");
    r.StringInicioLeitor2 = l.texto("STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = l.texto("STRING_FIM_LEITOR_2");
    r.SerialLeitor2 = l.serial({}, QStringLiteral("_LEITOR_2"));
    r.EnviarFeedBackLeitorSerial2 = l.inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");

    r.PortaComunicacaoLeitorPH = l.maiusculas("PORTA_LEITOR_PH");
    r.TipoLeitorPH = l.texto("TIPO_LEITOR_PH");
    r.SerialLeitorPH = l.serial({}, QStringLiteral("_LEITOR_PH"));
    r.TerminalPossuiLeitorPH = l.inteiro("UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = l.texto("STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = l.texto("STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = l.inteiro("TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = l.inteiro("POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = l.inteiro("NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = l.umLigado("USA_SPOOL_IMPRESSAO_ETIQUETA");
    r.TerminalSemPortaSerial = l.inteiro("TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = l.inteiro("UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = l.umLigado("EQUIP_CLAS_CONFIRMACAO_AUTO");
    r.EquipClasCarcIniStr = l.texto("EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = l.texto("EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = l.maiusculas("EQUIP_CLAS_PORTA");
    r.SerialEquipClas = l.serial(QStringLiteral("EQUIP_CLAS_"), {}, Linha::BitsParada::Arredondados);
    r.PosicaoInicialToucinho = l.curto("EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = l.curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = l.curto("EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = l.curto("EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = l.curto("EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = l.curto("EQUIP_CLAS_TAMANHO_PCM");

    r.ComandoLeituraPrix = l.curto("COMANDO_LEITURA_BALANCA");
    r.protocoloBalancaPrix = l.curto("PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = l.curto("TROCAR_PROD_BALANCA_ZERADA");
    r.protocoloCapturaPeso = l.curto("PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = l.texto("PORTA_IMPRESSORA_1");
    r.portaImpressora2 = l.texto("PORTA_IMPRESSORA_2");
    r.balancaComunicacao = l.texto("COMUNICACAO");
    r.balancaIP = l.texto("IP");
    r.balancaIpPorta = l.inteiro("IP_PORTA");
    r.terminalDIF = l.curto("TERMINAL_DIF");
    r.detectar_porta_serial = l.curto("DETECTAR_PORTA_SERIAL");
    r.id_parametro_balanca_item = l.id("ID_PARAMETRO_BALANCA_ITEM");
    r.id_parametro_balanca = l.id("ID_PARAMETRO_BALANCA");
}

} // namespace

TParidadePeriferico ParidadeDoTexto(const QString& texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("NENHUM"))
        return TParidadePeriferico::ppNenhum;
    if (t == QLatin1String("PAR"))
        return TParidadePeriferico::ppPar;
    if (t == QStringLiteral("ÍMPAR"))
        return TParidadePeriferico::ppImpar;
    if (t == QLatin1String("MARCA"))
        return TParidadePeriferico::ppMarca;
    return TParidadePeriferico::ppEspaco;
}

TControleFluxo ControleFluxoDoTexto(const QString& texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("HARDWARE"))
        return TControleFluxo::cfHardware;
    if (t == QLatin1String("SOFTWARE"))
        return TControleFluxo::cfSoftware;
    return TControleFluxo::cfNenhum;
}

void CarregaParametrizacaoPeriferico(TParametrizacaoPeriferico& registro, qint64 codigoEmpresa,
                                     const QString& nomeEstacao, int itemBalanca, sql::Database& database)
{
    // Start from the defaults, except the fields a load without a row keeps.
    TParametrizacaoPeriferico inicial;
    inicial.protocoloCapturaPeso = registro.protocoloCapturaPeso;
    inicial.balancaComunicacao = registro.balancaComunicacao;
    inicial.balancaIP = registro.balancaIP;
    inicial.balancaIpPorta = registro.balancaIpPorta;
    registro = inicial;

    sql::Query q(database);
    q.SetSQL(TerminalParametrosQueries::Parametros());
    q.ParamByName(QStringLiteral("NOME_ESTACAO")).SetAsString(nomeEstacao);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    q.ParamByName(QStringLiteral("ITEM_BALANCA")).SetAsInteger(itemBalanca);
    q.Open();
    if (q.IsEmpty())
        return;
    q.First();
    preenche(registro, Linha(q));
}

TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(qint64 codigoEmpresa, const QString& nomeEstacao,
                                                          int itemBalanca, sql::Database& database)
{
    TParametrizacaoPeriferico registro;
    CarregaParametrizacaoPeriferico(registro, codigoEmpresa, nomeEstacao, itemBalanca, database);
    return registro;
}

void CarregaParametrizacaoPeriferico(TParametrizacaoPeriferico& registro, qint64 codigoEmpresa,
                                     const QString& nomeEstacao, int itemBalanca)
{
    CarregaParametrizacaoPeriferico(registro, codigoEmpresa, nomeEstacao, itemBalanca, sql::Database::Shared());
}

TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(qint64 codigoEmpresa, const QString& nomeEstacao,
                                                          int itemBalanca)
{
    return CarregaParametrizacaoPeriferico(codigoEmpresa, nomeEstacao, itemBalanca, sql::Database::Shared());
}

QString NomeEstacaoDe(const QString& clientName, const QString& nomeComputador)
{
    const QString c = clientName.trimmed();
    const bool inutil = c.isEmpty() || c.compare(QLatin1String("Console"), Qt::CaseInsensitive) == 0
                     || c == QLatin1String("MS Sans Serif") || c.size() <= 3
                     || c.contains(QLatin1Char('?')) || c.contains(QChar(0x00FF));
    return (inutil ? nomeComputador : c).toUpper();
}

QString NomeEstacao()
{
    const QString clientName = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ClientName"));
    return NomeEstacaoDe(clientName, QSysInfo::machineHostName());
}

QString PastaLocal()
{
    // The serial settings choose which device a scale is read from: only
    // this user may read or plant them.
    return files::PrivateSubfolder(QStringLiteral("MERVANTO")) + QLatin1Char('/');
}

QString ArquivoNaPastaLocal(const QString& nome)
{
    const QString n = nome.trimmed();
    const bool caminho = n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")
                      || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QChar(0));
    return caminho ? QString() : PastaLocal() + n;
}

} // namespace quelt::frame
