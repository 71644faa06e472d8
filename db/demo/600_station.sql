-- The weighing station on the demo terminal: a plan of today on the
-- deboning line with an order weighed on the scale (no slaughter date, so
-- the station opens in "Balança" mode on the simulated scale), the user's
-- rights at the station, species, typings, qualities, lots, industrial
-- containers and tares. Re-runnable: rows are upserted and the day moved
-- to today.

INSERT INTO quelt_pcp.familia (id_familia, descricao, referencia_rastreabilidade)
VALUES (7, 'Cortes bovinos', NULL)
ON CONFLICT (id_familia) DO NOTHING;

INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao, situacao_tabela_pcp, origem, prioridade, id_familia)
VALUES (5, 1, 1, 'Desossa na balança', current_date, 'N', 'A', 'Iniciada', 'P', 0, 7)
ON CONFLICT (id_tabela_pcp) DO UPDATE SET data_programacao = current_date, situacao_tabela_pcp = 'Iniciada';

INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, id_processo,
                                      data, data_abate, sequencial_produto, quantidade, codigo_unidade_medida,
                                      situacao, observacao)
VALUES (7, 1, 5, 1, 1, current_date, NULL, 1002, 300, 'KG', 'P', 'Pesar na balança da desossa (F1 abre a pesagem).'),
       (8, 1, 5, 1, 1, current_date, NULL, 1003, 12, 'UN', 'P', NULL)
ON CONFLICT (id_ordem_producao) DO UPDATE SET data = current_date, data_abate = NULL, situacao = 'P';
DELETE FROM quelt_pcp.ordem_producao_terminal WHERE id_ordem_producao IN (7, 8);
INSERT INTO quelt_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES (7, 1), (8, 1);

-- Weights and tares of the products weighed at the station.
UPDATE quelt_ven.produto SET peso_bruto = 25, tara_carretilha = 2.8, tara_gancheira = 1.2, tara_balancim = 0.35,
       codigo_material = 502
 WHERE sequencial_produto = 1002;
UPDATE quelt_ven.produto SET peso_bruto = 30, utiliza_recipiente_industrial = 1, tara_vara = 0.5, codigo_material = 503
 WHERE sequencial_produto = 1003;
UPDATE quelt_ven.produto SET codigo_material = 501 WHERE sequencial_produto = 1001;
-- The family's raw materials.
DELETE FROM quelt_pcp.familia_materia_prima WHERE id_familia = 7;
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 501), (7, 502), (7, 503);
UPDATE quelt_pcp.parametros SET limite_peso_minimo = 10, limite_peso_maximo = 60, pecas_maxima_gancheira = 6
 WHERE id_parametros = 1;

INSERT INTO quelt_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso)
VALUES (1, 'C1', 'Carrinho grande', 20), (2, 'C2', 'Carrinho pequeno', 12)
ON CONFLICT (id_recipiente_industrial) DO NOTHING;

-- The user who runs the demo weighs on the scale and by hand.
DELETE FROM quelt_rh.funcionario WHERE username = session_user;
INSERT INTO quelt_rh.funcionario (username, permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut,
                                  pesagem_desossa_manual, pesagem_desossa_leitor, permite_impressao_2_via)
VALUES (session_user, 1, 0, 1, 0, 1);

-- Species, typings and qualities of the carcasses, and a lot of the
-- company the user may use for cattle.
INSERT INTO quelt_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Bovino'), (2, 'Bubalino')
ON CONFLICT (id_especie_gado) DO NOTHING;
INSERT INTO quelt_pec.tipificacao_gado (id_tipificacao_gado, sigla, descricao)
VALUES (1, 'M', 'Macho'), (2, 'F', 'Fêmea')
ON CONFLICT (id_tipificacao_gado) DO NOTHING;
INSERT INTO quelt_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Primeira'), (2, 'Segunda')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;
INSERT INTO quelt_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao)
VALUES (1, 1, '2024', 'Lote geral da desossa', 'P', 'N')
ON CONFLICT (id_parametro_lote) DO NOTHING;
DELETE FROM quelt_pcp.parametro_lote_especie WHERE id_parametro_lote = 1;
INSERT INTO quelt_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) VALUES (1, 1);
DELETE FROM quelt_pcp.parametro_lote_usuario WHERE id_parametro_lote = 1 AND usuario = session_user;
INSERT INTO quelt_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (1, session_user);
DELETE FROM quelt_pcp.familia_lote WHERE id_parametro_lote = 1;
INSERT INTO quelt_pcp.familia_lote (id_parametro_lote, id_familia) VALUES (1, 7);
UPDATE quelt_pcp.ordem_producao SET id_parametro_lote = 1 WHERE id_ordem_producao IN (7, 8);

-- Storage addresses of the production store.
UPDATE quelt_pcp.linha_producao SET codigo_almoxarifado_producao = 10, id_endereco_almoxarifado = 100
 WHERE id_linha_producao = 1;
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, devolucao)
VALUES (10, 1, 'Produção da desossa', 0)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;
INSERT INTO quelt_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao, busca)
VALUES (100, 10, 'Câmara de resfriamento 1', 'A'), (101, 10, 'Câmara de resfriamento 2', 'B')
ON CONFLICT (id_endereco_almoxarifado) DO NOTHING;
