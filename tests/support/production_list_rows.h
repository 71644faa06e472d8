#pragma once

#include <QString>

namespace quelt::test {

// What the production entry list reads before any line: company 1 with its
// configuration and production parameters (no terminal control, no
// production sites, no stop control), the origin 1 and the product 10.
// Tests add their lines, terminals and plans.
inline QString LinhasBaseDaLista()
{
    return QStringLiteral(R"(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa');
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento) VALUES (1, 1);
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, controla_producao_terminal, producao_por_local,
                                  utiliza_controle_paradas) VALUES (1, 1, 0, 0, 0);
INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'Própria');
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (10, '10', 'Peça');
)");
}

} // namespace quelt::test
