// 장면 1
*SCENE 01 P
*LOADBGM
0 Data\Scene\bgm.ogg
*LOADTALK
1 Data\Scene\타브로.ogg
*LOADSND
2 Data\Scene\s.wav
*LOADIMG
3 Data\Scene\bg.bmp

**EVENT
1 0,0
1 20	 1 2 4,0
0 0 0	0,0
3,0,0	3,0,320	 0,0,0	  0,0,0
0,0,0	0,0,0	 0,0,0	  0,0,0
타브로: 가자!
**EVENT
0 0,0
2 20	 1 2 4,0
0 0 0	0,0
3,0,0	3,0,320	 0,0,0	  0,0,0
0,0,0	0,0,0	 0,0,0	  0,0,0
last
