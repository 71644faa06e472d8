#pragma once

// One order of 14/12/2026 with weighings of two species, two products, two
// qualities and one weighing without quality or tares.
inline const char* const kFixture = R"SQL(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste');
INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao) VALUES (7, 'Fazenda Boa Vista');
INSERT INTO quelt_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Bovino'), (2, 'Bubalino');
INSERT INTO quelt_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Primeira'), (2, 'Segunda');
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao)
     VALUES (10, '100', 'Traseiro'), (11, '200', 'Dianteiro');
INSERT INTO quelt_pcp.ordem_producao
       (id_ordem_producao, codigo_empresa, data, id_procedencia, quantidade, placa, numero_certificado, situacao)
     VALUES (500, 1, '2026-12-14', 7, 40, 'ABC1D23', 'C-77', 'A');
INSERT INTO quelt_pec.pesagem_desossa
       (id_pesagem_desossa, id_ordem_producao, numero, id_especie_gado, sequencial_produto, id_qualidade_carcaca,
        peso, tara_gancheira, tara_carretilha, tara_balancim)
     VALUES (1, 500, 1, 1, 10, 1, 10, 1, 0.5, NULL),
            (2, 500, 2, 1, 10, 1, 12.5, NULL, NULL, 0.25),
            (3, 500, 3, 1, 10, 1, 7.25, NULL, NULL, NULL),
            (4, 500, 4, 1, 10, 2, 20, NULL, NULL, NULL),
            (5, 500, 5, 1, 11, NULL, 5, NULL, NULL, NULL),
            (6, 500, 6, 2, 10, 1, 8, NULL, NULL, NULL);
)SQL";
