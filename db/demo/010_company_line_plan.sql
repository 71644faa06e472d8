-- The beginning of the demo: one company, one deboning line the loading
-- user may work on, this machine's terminal, a product and a plan with two
-- orders for today. Re-runnable: rows are upserted and dates moved to today.
-- The terminal's name comes from the setting quelt.demo_terminal
-- (scripts/run sets it), else 'DEMO'.

INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social, sif)
VALUES (1, 'Frigorífico Demonstração Ltda', '1234')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, hora_inicio_dia, limite_peso_minimo,
                                  limite_peso_maximo, utiliza_controle_paradas, tempo_ocioso_ctrl_paradas)
VALUES (1, 1, 0, 0.1, 60, 0, 0)
ON CONFLICT (id_parametros) DO NOTHING;

INSERT INTO quelt_pcp.local_producao (id_local_producao, descricao)
VALUES (1, 'Sala de desossa')
ON CONFLICT (id_local_producao) DO NOTHING;

INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      forma_entrada_padrao, codigo_fabrica, id_local_producao)
VALUES (1, 1, 'Desossa bovinos', 1, 'D', 'B', 101, 1)
ON CONFLICT (id_linha_producao) DO NOTHING;

INSERT INTO quelt_pcp.processo (id_processo, descricao)
VALUES (1, 'Entrada de desossa')
ON CONFLICT (id_processo) DO NOTHING;

INSERT INTO quelt_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo,
                                               sequencia, pesagem_entrada, pesagem_saida, imprimir_etiqueta, agrupar)
VALUES (1, 1, 1, 1, 1, 0, 0, 0)
ON CONFLICT (id_linha_producao_processo) DO NOTHING;

-- The user who loads the demo is the one scripts/run opens the module as.
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT 1, session_user
 WHERE NOT EXISTS (SELECT 1 FROM quelt_pcp.usuario_linha_producao
                    WHERE id_linha_producao = 1 AND usuario = session_user);

INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias,
                                         descricao_balanca, terminal_sem_porta_serial)
SELECT 1, 1, upper(coalesce(nullif(current_setting('quelt.demo_terminal', true), ''), 'DEMO')),
       'Terminal de demonstração', 'Balança da desossa', 1
ON CONFLICT (id_parametro_balanca) DO UPDATE SET estacao = EXCLUDED.estacao;

INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida)
VALUES (1001, '1001', 'Dianteiro bovino', 'KG'),
       (1002, '1002', 'Traseiro bovino', 'KG')
ON CONFLICT (sequencial_produto) DO NOTHING;

INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao, situacao_tabela_pcp)
VALUES (1, 1, 1, 'Plano de desossa do dia', current_date, 'N', 'A', 'Iniciada')
ON CONFLICT (id_tabela_pcp) DO UPDATE SET data_programacao = current_date;

INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_processo, data,
                                      sequencial_produto, quantidade, codigo_unidade_medida)
VALUES (1, 1, 1, 1, current_date, 1001, 40, 'KG'),
       (2, 1, 1, 1, current_date, 1002, 40, 'KG')
ON CONFLICT (id_ordem_producao) DO UPDATE SET data = current_date;
