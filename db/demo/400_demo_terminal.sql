-- Demo terminal "QUELT-DEMO" of company 1: a serial scale on the pseudo-terminal
-- the scale simulator makes (tools/scale_simulator --pty /tmp/quelt-scale), in
-- the simulator's default layout (STX, S/M at 2, weight at 3..8 with 3
-- decimals, CR), and a second scale item on the simulator's TCP port 4001.
-- The station finds its row when ClientName is QUELT-DEMO.
INSERT INTO quelt_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso)
VALUES (9001, 'Simulador', 'G', 0)
ON CONFLICT (id_balanca) DO NOTHING;

INSERT INTO quelt_pcp.parametro_balanca (
    id_parametro_balanca, estacao, codigo_empresa, descricao_balanca, balanca, porta,
    bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
    caracter_estab, posicoes_estab, posicoes_peso, tamanho_string, numero_decimais,
    utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao, quantidade_verificacao_peso,
    inicio_string, fim_string, tipo_leitor, string_fim_leitor, usa_spool_impressao_etiqueta)
VALUES (
    9001, 'QUELT-DEMO', 1, 'Terminal de demonstração', 'Simulador', '/tmp/quelt-scale',
    9600, 8, 1, 'Nenhum', 'Nenhum',
    'S', 2, 3, 6, 3,
    1, 1, 3,
    2, 13, 'L', E'\r', 0)
ON CONFLICT (id_parametro_balanca) DO NOTHING;

INSERT INTO quelt_pcp.parametro_balanca_item (
    id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, comunicacao, ip, ip_porta,
    detectar_porta_serial, protocolo_captura_peso)
VALUES (9001, 9001, 9001, 1, 'S', NULL, NULL, 0, 0),
       (9002, 9001, 9001, 0, 'I', '127.0.0.1', 4001, 0, 0)
ON CONFLICT (id_parametro_balanca_item) DO NOTHING;
